/*
 * Pure arithmetic for the keyboard cursor, plus the painting of its frame. Squares count from 1
 * while scroll positions count from 0, and the conversions between the two happen here. Scrolling
 * exists in two forms, whole squares and pixels; each treats its two directions separately through
 * a one-way helper and returns new positions without applying them.
 */
#include "Code/BoardCursor.h"

#include <algorithm>
#include <cmath>

SquareArea FieldArea(int columns, int rows) { return {1, 1, columns, rows}; }

SquareArea ViewArea(int horizontalPosition, int verticalPosition, int visibleColumns,
                    int visibleRows) {
    // With 3 columns scrolled out and 10 visible, the view spans columns 4 to 13.
    return {horizontalPosition + 1, verticalPosition + 1, horizontalPosition + visibleColumns,
            verticalPosition + visibleRows};
}

Square ClampToArea(Square square, const SquareArea& area) {
    // std::clamp is undefined when the lower bound exceeds the upper, so an empty area must leave
    // before it.
    if (area.Empty()) return square;
    return {std::clamp(square.column, area.firstColumn, area.lastColumn),
            std::clamp(square.row, area.firstRow, area.lastRow)};
}

Square MoveCursor(Square from, CursorMove move, int columns, int rows, int pageRows) {
    // Without the minimum of one, a view lower than a single row would make the page keys do
    // nothing.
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
    // The moves above may step past an edge; this one clamp stops them all.
    return ClampToArea(to, FieldArea(columns, rows));
}

namespace {

// One direction of ScrollToShow: the position that puts `index` (counted
// from 1) into a view of `visible` squares.
int ScrollOneWay(int index, int position, int visible) {
    if (visible <= 0) return position;
    if (index <= position) return index - 1;
    // Index 12 in a view of 10 at position 0 gives 2, so squares 3 to 12 show and the wanted one
    // is last.
    if (index > position + visible) return index - visible;
    return position;
}

}  // namespace

ScrollPositions ScrollToShow(Square square, ScrollPositions now, int visibleColumns,
                             int visibleRows) {
    return {ScrollOneWay(square.column, now.horizontal, visibleColumns),
            ScrollOneWay(square.row, now.vertical, visibleRows)};
}

SquareArea OutlinedSquaresInView(int cellSize, int left, int top, int width, int height) {
    // A square with its outline spans cellSize + 1 pixels from its corner.
    const auto first = [cellSize](int pixel) { return (pixel + cellSize - 1) / cellSize + 1; };
    // The outline needs one pixel more: with cells of 16, an end at 33 gives square 2, but 32
    // gives just 1.
    const auto last = [cellSize](int pixel) { return (pixel - 1) / cellSize; };
    return {first(left), first(top), last(left + width), last(top + height)};
}

namespace {

// One direction of PixelScrollToShow: the pixels from at - margin to at +
// margin come into a view of `size` pixels.
int PixelScrollOneWay(int at, int margin, int position, int size, int maximum) {
    if (at - margin < position) return std::max(0, at - margin);
    // With margin 9 and a view of 80 at position 0, a centre at 104 gives 33, so the view ends at
    // 113, right after the outline.
    if (at > position + size - margin) return std::min(at - size + margin, maximum);
    return position;
}

}  // namespace

PixelScroll PixelScrollToShow(int cellSize, Square square, PixelScroll now, int width, int height,
                              PixelScroll maximum) {
    // The square's centre, with half a square and the outline around it.
    const BoardPixel centre = SquareCentre(cellSize, 0, 0, square);
    const int margin = cellSize / 2 + 1;
    return {PixelScrollOneWay(centre.x, margin, now.x, width, maximum.x),
            PixelScrollOneWay(centre.y, margin, now.y, height, maximum.y)};
}

DeviceRect ToDevicePixels(int left, int top, int right, int bottom, double scale) {
    // Rounding edges instead of widths makes neighbouring rectangles meet without gap or overlap:
    // at scale 1.5, edge 15 becomes 23 for both.
    const auto device = [scale](int pixel) { return static_cast<int>(std::lround(pixel * scale)); };
    return {device(left), device(top), device(right), device(bottom)};
}

int CursorRingWidth(double scale) { return std::max(1, static_cast<int>(std::lround(scale))); }

void PaintCursorFrame(Canvas& canvas, const DeviceRect& box, int ring) {
    const auto frame = [&canvas](const DeviceRect& r, int width, Colour colour) {
        canvas.SetBrushColour(colour);
        // The top and bottom strips take the corners; the side strips run between them.
        canvas.FillRect(r.left, r.top, r.right, r.top + width);
        canvas.FillRect(r.left, r.bottom - width, r.right, r.bottom);
        canvas.FillRect(r.left, r.top + width, r.left + width, r.bottom - width);
        canvas.FillRect(r.right - width, r.top + width, r.right, r.bottom - width);
    };
    frame(box, ring, kCursorOuter);
    // Starts where the outer ring ends: with ring 2, the black is 4 wide and the whole frame 6 on
    // each side.
    frame({box.left + ring, box.top + ring, box.right - ring, box.bottom - ring},
          kCursorInnerRings * ring, kCursorInner);
}
