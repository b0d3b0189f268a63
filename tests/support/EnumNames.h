/*
 * Prints enum values as their qualified names when an expectation fails. GoogleTest finds a
 * PrintTo overload through the namespace of its argument's type, so each one has to stay in the
 * namespace of its enum. They are inline because several test sources may include this header.
 */
#pragma once
// The core's enums by name in GoogleTest's failure messages.
#include <ostream>

#include "Code/Field/GameState.h"
#include "Funky/Funky.h"

inline void PrintTo(Bonus bonus, std::ostream* out) {
    // Each case returns, so a value without a case leaves the switch and is printed as its number,
    // such as Bonus(9).
    switch (bonus) {
    case Bonus::Available:
        *out << "Bonus::Available";
        return;
    case Bonus::Used:
        *out << "Bonus::Used";
        return;
    case Bonus::GameLost:
        *out << "Bonus::GameLost";
        return;
    }
    *out << "Bonus(" << static_cast<int>(bonus) << ")";
}

inline void PrintTo(PlayMode mode, std::ostream* out) {
    switch (mode) {
    case PlayMode::Single:
        *out << "PlayMode::Single";
        return;
    case PlayMode::Ascending:
        *out << "PlayMode::Ascending";
        return;
    }
    *out << "PlayMode(" << static_cast<int>(mode) << ")";
}

inline void PrintTo(MouseButton button, std::ostream* out) {
    switch (button) {
    case MouseButton::Left:
        *out << "MouseButton::Left";
        return;
    case MouseButton::Right:
        *out << "MouseButton::Right";
        return;
    case MouseButton::Middle:
        *out << "MouseButton::Middle";
        return;
    case MouseButton::Other:
        *out << "MouseButton::Other";
        return;
    }
    *out << "MouseButton(" << static_cast<int>(button) << ")";
}
