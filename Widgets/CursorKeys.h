#pragma once
// The keys of a board's keyboard cursor, shared by the main window's board
// and the field editor's paint box.
#include <QKeyEvent>
#include <optional>

#include "Code/BoardCursor.h"

// What a key on a board asks for.
enum class SquareKey {
    Open,  // Space, Return, Enter: the left button at the cursor
    Mark,  // F, Ctrl+Space: the right button at the cursor
};

// The cursor move a key asks for: the arrows, Home and End (with Ctrl the
// field's first and last square), Page Up and Page Down.
std::optional<CursorMove> CursorMoveFor(const QKeyEvent& event);

// The square key a key asks for.
std::optional<SquareKey> SquareKeyFor(const QKeyEvent& event);
