#pragma once
// The keyboard cursor's rules, for the board and the field editor alike:
// its moves, keeping it inside the field or the view, the first square in
// view, and the smallest scroll that brings it into view. The cursor is
// view state of a window, never part of the field. Its frame is drawn by
// Code/Board/CursorFrame.h; the pixels are Code/Board/SquareGeometry.h's.
#include "Code/Board/BoardKeys.h"
#include "Code/Board/SquareGeometry.h"

// The playing squares of a field of columns x rows.
SquareArea FieldArea(int columns, int rows);

// The squares in view: `visibleColumns` x `visibleRows` of them after the
// columns and rows scrolled out of view.
SquareArea ViewArea(int horizontalPosition, int verticalPosition, int visibleColumns,
                    int visibleRows);

// The square of the area nearest to the given one; the square itself when
// the area is empty.
Square ClampToArea(Square square, const SquareArea& area);

// Where a key moves the cursor in a field of columns x rows; the cursor
// stops at the edges and never wraps. A page is `pageRows` rows (at least
// one).
Square MoveCursor(Square from, CursorMove move, int columns, int rows, int pageRows);

// Scroll positions in whole squares: the columns and rows out of view.
struct ScrollPositions {
    int horizontal = 0;
    int vertical = 0;
    friend bool operator==(const ScrollPositions&, const ScrollPositions&) = default;
};

// The positions that bring the square into a view of visibleColumns x
// visibleRows squares while moving the view as little as possible; the
// positions as they are when it is in view already. A view without
// squares is left where it is.
ScrollPositions ScrollToShow(Square square, ScrollPositions now, int visibleColumns,
                             int visibleRows);
