#pragma once
#include <string>

// The text with a to z made capitals; every other byte stays as it is.
// The game's command words ("alles", "save", "load") are compared this way,
// in any letter case.
inline std::string AsciiUpper(std::string text) {
    for (char& ch : text)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return text;
}
