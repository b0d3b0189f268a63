/*
 * Converts between board pixels and squares counted from 1, shifted by the scroll positions.
 */
#include "Code/SquareGeometry.h"

// With cells of 20 and position 5, x = 45 gives 2 + 5 + 1 = 8. cellSize must not be 0.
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
