#pragma once
// The one place of pixel and square arithmetic, for the main board and the
// field editor's box alike: a board pixel into a square and a square into
// its pixels, the squares a view of pixels shows, and board pixels on a
// screen's device pixels. The main board shows squares of `cellSize`
// pixels and is scrolled by `horizontalPosition` columns and
// `verticalPosition` rows, so the square (horizontalPosition + 1,
// verticalPosition + 1) has its top-left corner at pixel (0, 0); the
// editor's box is the same with positions 0, scrolled as a whole in its
// scroll box. Columns and rows count from 1.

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

// A rectangle of squares, both ends inclusive; empty when a first lies
// past its last.
struct SquareArea {
    int firstColumn = 1;
    int firstRow = 1;
    int lastColumn = 0;
    int lastRow = 0;
    bool Empty() const { return firstColumn > lastColumn || firstRow > lastRow; }
    bool Contains(Square square) const {
        return square.column >= firstColumn && square.column <= lastColumn &&
               square.row >= firstRow && square.row <= lastRow;
    }
    friend bool operator==(const SquareArea&, const SquareArea&) = default;
};

// The square under board pixel (x, y). Division truncates toward zero, so a
// pixel just left of or above the board gives the first column or row in
// view. `cellSize` must be positive.
Square SquareAtPixel(int cellSize, int horizontalPosition, int verticalPosition, int x, int y);

// The top-left pixel of a square; it may lie outside the board when the
// square is out of view.
BoardPixel SquareCorner(int cellSize, int horizontalPosition, int verticalPosition, Square square);

// The centre pixel of a square.
BoardPixel SquareCentre(int cellSize, int horizontalPosition, int verticalPosition, Square square);

// A view scrolled in pixels, whose squares of `cellSize` pixels each carry
// a one-pixel outline on their right and bottom that the next square shares
// (the field editor's box): the squares wholly in view, outline included,
// when the view's top-left pixel is (left, top).
SquareArea OutlinedSquaresInView(int cellSize, int left, int top, int width, int height);

// The squares a view of width x height pixels, whose top-left pixel is
// (left, top), reaches: from the square under that pixel to one square past
// the last one whole or in part in view (the editor's visible range).
SquareArea SquaresReached(int cellSize, int left, int top, int width, int height);

// The outlined squares (as above) that touch the pixel rectangle [left,
// right) x [top, bottom): square c covers the pixels (c - 1) * cellSize to
// c * cellSize, both outlines included, so a pixel on a shared outline
// touches two squares. Not cut to any field.
SquareArea OutlinedSquaresTouching(int cellSize, int left, int top, int right, int bottom);

// Pixel scroll positions.
struct PixelScroll {
    int x = 0;
    int y = 0;
    friend bool operator==(const PixelScroll&, const PixelScroll&) = default;
};

// The pixel positions, between 0 and `maximum`, that bring an outlined
// square of such a view wholly into a view of width x height pixels while
// moving it as little as possible.
PixelScroll PixelScrollToShow(int cellSize, Square square, PixelScroll now, int width, int height,
                              PixelScroll maximum);

// A rectangle in device pixels, right and bottom exclusive.
struct DeviceRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const DeviceRect&, const DeviceRect&) = default;
};

// The device pixels of a rectangle given in board pixels, on a screen of
// `scale` device pixels to a board pixel: each edge on the nearest whole
// device pixel, as the squares' own edges fall.
DeviceRect ToDevicePixels(int left, int top, int right, int bottom, double scale);

// How wide each of the frame's rings is in device pixels: one board pixel,
// rounded to whole device pixels and never less than one.
int CursorRingWidth(double scale);
