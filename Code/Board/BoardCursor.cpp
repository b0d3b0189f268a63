/*
 * Plain arithmetic on squares, counted from 1, and scroll positions, counted from 0. Moves are
 * computed freely and then clamped to the field; scrolling treats columns and rows alike, each on
 * its own.
 */
#include "Code/Board/BoardCursor.h"

#include <algorithm>

SquareArea FieldArea(int columns, int rows) { return {1, 1, columns, rows}; }

SquareArea ViewArea(int horizontalPosition, int verticalPosition, int visibleColumns,
                    int visibleRows) {
    // Position 3 with 5 visible columns gives columns 4 to 8.
    return {horizontalPosition + 1, verticalPosition + 1, horizontalPosition + visibleColumns,
            verticalPosition + visibleRows};
}

Square ClampToArea(Square square, const SquareArea& area) {
    // std::clamp needs its lower bound not above the upper one, which an empty area cannot
    // promise.
    if (area.Empty()) return square;
    return {std::clamp(square.column, area.firstColumn, area.lastColumn),
            std::clamp(square.row, area.firstRow, area.lastRow)};
}

Square MoveCursor(Square from, CursorMove move, int columns, int rows, int pageRows) {
    const int page = std::max(pageRows, 1);
    Square to = from;
    switch (move) {
    case CursorMove::Left:
        --to.column;
        break;
    case CursorMove::Right:
        ++to.column;
        break;
    case CursorMove::Up:
        --to.row;
        break;
    case CursorMove::Down:
        ++to.row;
        break;
    case CursorMove::RowStart:
        to.column = 1;
        break;
    case CursorMove::RowEnd:
        to.column = columns;
        break;
    case CursorMove::FieldStart:
        to = {1, 1};
        break;
    case CursorMove::FieldEnd:
        to = {columns, rows};
        break;
    case CursorMove::PageUp:
        to.row -= page;
        break;
    case CursorMove::PageDown:
        to.row += page;
        break;
    }
    // One clamp serves all moves: PageDown by 10 from row 6 of 12 gives 16, then 12.
    return ClampToArea(to, FieldArea(columns, rows));
}

namespace {

// One direction of ScrollToShow: the position that puts `index` (counted
// from 1) into a view of `visible` squares.
int ScrollOneWay(int index, int position, int visible) {
    if (visible <= 0) return position;
    if (index <= position) return index - 1;
    // Puts the square last in view: index 12 with 5 visible gives position 7, showing 8 to 12. A
    // square before the view is put first instead: index 2 gives position 1.
    if (index > position + visible) return index - visible;
    return position;
}

}  // namespace

ScrollPositions ScrollToShow(Square square, ScrollPositions now, int visibleColumns,
                             int visibleRows) {
    return {ScrollOneWay(square.column, now.horizontal, visibleColumns),
            ScrollOneWay(square.row, now.vertical, visibleRows)};
}
