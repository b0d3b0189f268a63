#pragma once
// The board's keys as Qt delivers them, for the main window's board and the
// field editor's box alike: Qt's key codes mapped onto the core's key
// table.
#include <QKeyEvent>
#include <functional>
#include <optional>

#include "Code/Board/BoardKeys.h"
#include "Code/Board/WindowFitting.h"

// The board command of a key: the arrows, Home and End (with Ctrl the
// field's first and last square, with the other arrows a jump), Page Up
// and Page Down, Space, Return or Enter, F, Ctrl+Space, I, K, U, Z, S, L.
// Shift and the keypad make no difference.
std::optional<BoardCommand> BoardCommandFor(const QKeyEvent& event);

// Whether a key is one a screen reader takes for its own commands: every
// key of the keypad (Orca's where-am-I is keypad Enter, its flat review
// the keypad's digits, minus and plus).
bool IsScreenReaderKey(const QKeyEvent& event);

// The zoom keys: Ctrl with Plus (or Equals, where Plus needs Shift), Minus
// or 0, on the main keyboard or the keypad. Shift makes no difference.
std::optional<ZoomChange> ZoomChangeFor(const QKeyEvent& event);

// A window's key press for the zoom: hands the change to `run` and gives
// true, or gives false for any other key. While a screen reader listens,
// the keypad's plus, minus and 0 are its own: they do nothing and give
// false, as does a held key's repeat.
bool TakeZoomKey(const QKeyEvent& event, const std::function<void(ZoomChange)>& run);

// A board's key press: hands the key's command to `run` and gives true, or
// gives false for a key the board leaves to its widget. While a screen
// reader listens, a screen reader's key (a keypad key, or a key pressed
// with the screen reader's modifier held, as ScreenReaderModifier marks
// it) does nothing and gives true, so that neither the board nor its
// window acts on it. A held key moving the cursor repeats; a held square
// key acts once, as a held button is one click, and a held I tells the
// status once, as a held question key (K, U, Z, S, L) asks once.
bool TakeBoardKey(const QKeyEvent& event, const std::function<void(const BoardCommand&)>& run);
