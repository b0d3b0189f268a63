#pragma once
// The one place that turns a board pixel into a square and a square into
// its pixels. The board shows squares of `cellSize` pixels; the view is
// scrolled by `horizontalPosition` columns and `verticalPosition` rows, so
// the square (horizontalPosition + 1, verticalPosition + 1) has its top-left
// corner at pixel (0, 0). Columns and rows count from 1.

// A square of the field, by column and row.
struct Square {
    int column = 0;
    int row = 0;
    friend bool operator==(const Square&, const Square&) = default;
};

// A pixel of the board.
struct BoardPixel {
    int x = 0;
    int y = 0;
    friend bool operator==(const BoardPixel&, const BoardPixel&) = default;
};

// The square under board pixel (x, y). Division truncates toward zero, so a
// pixel just left of or above the board gives the first column or row in
// view. `cellSize` must be positive.
Square SquareAtPixel(int cellSize, int horizontalPosition, int verticalPosition, int x, int y);

// The top-left pixel of a square; it may lie outside the board when the
// square is out of view.
BoardPixel SquareCorner(int cellSize, int horizontalPosition, int verticalPosition, Square square);

// The centre pixel of a square: where a key acts as a mouse release would.
BoardPixel SquareCentre(int cellSize, int horizontalPosition, int verticalPosition, Square square);
