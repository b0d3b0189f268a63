/*
 * Integer arithmetic that turns pixels into squares and back, finds the squares a view shows or a
 * rectangle touches, and works out scroll positions and device edges. The functions share no
 * state, so a result follows from the arguments alone. The square areas are not cut to a field's
 * size.
 */
#include "Code/Board/SquareGeometry.h"

#include <algorithm>
#include <cmath>

Square SquareAtPixel(int cellSize, int horizontalPosition, int verticalPosition, int x, int y) {
    return {x / cellSize + horizontalPosition + 1, y / cellSize + verticalPosition + 1};
}

BoardPixel SquareCorner(int cellSize, int horizontalPosition, int verticalPosition, Square square) {
    return {(square.column - horizontalPosition - 1) * cellSize,
            (square.row - verticalPosition - 1) * cellSize};
}

BoardPixel SquareCentre(int cellSize, int horizontalPosition, int verticalPosition, Square square) {
    const BoardPixel corner = SquareCorner(cellSize, horizontalPosition, verticalPosition, square);
    return {corner.x + cellSize / 2, corner.y + cellSize / 2};
}

// The first square rounds up and the last rounds down: with 16-pixel squares, a view from 0 to 33
// shows squares 1 and 2, while one from 1 to 33 starts at square 2.
SquareArea OutlinedSquaresInView(int cellSize, int left, int top, int width, int height) {
    // A square with its outline spans cellSize + 1 pixels from its corner.
    const auto first = [cellSize](int pixel) { return (pixel + cellSize - 1) / cellSize + 1; };
    const auto last = [cellSize](int pixel) { return (pixel - 1) / cellSize; };
    return {first(left), first(top), last(left + width), last(top + height)};
}

SquareArea SquaresReached(int cellSize, int left, int top, int width, int height) {
    const Square first = SquareAtPixel(cellSize, 0, 0, left, top);
    return {first.column, first.row, first.column + width / cellSize + 1,
            first.row + height / cellSize + 1};
}

SquareArea OutlinedSquaresTouching(int cellSize, int left, int top, int right, int bottom) {
    // With 16-pixel squares, the single pixel [16, 17) is a shared outline: first is (16 + 15) /
    // 16 = 1 and last is 16 / 16 + 1 = 2.
    const auto first = [cellSize](int from) {
        return from <= 0 ? 1 : (from + cellSize - 1) / cellSize;
    };
    const auto last = [cellSize](int to) { return to <= 0 ? 0 : (to - 1) / cellSize + 1; };
    return {first(left), first(top), last(right), last(bottom)};
}

namespace {

// One direction of PixelScrollToShow: the pixels from at - margin to at +
// margin come into a view of `size` pixels.
int PixelScrollOneWay(int at, int margin, int position, int size, int maximum) {
    // The near edge is tested first, so a view too small for the whole square shows its left or
    // top part.
    if (at - margin < position) return std::max(0, at - margin);
    // Square 5 of 16 pixels has its centre at 72 and a margin of 9, so a 50-pixel view at 0 moves
    // to 72 - 50 + 9 = 31.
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
    // Edges are rounded, not widths, so neighbouring rectangles still meet: at scale 1.25, 0 to 10
    // and 10 to 20 become 0 to 13 and 13 to 25.
    const auto device = [scale](int pixel) { return static_cast<int>(std::lround(pixel * scale)); };
    return {device(left), device(top), device(right), device(bottom)};
}

int CursorRingWidth(double scale) { return std::max(1, static_cast<int>(std::lround(scale))); }
