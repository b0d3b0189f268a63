#pragma once
// The keyboard cursor's arithmetic, for the board and the field editor
// alike: its moves, keeping it inside the field or the view, the first
// square in view, the smallest scroll that brings it into view, and the
// frame that shows it. The cursor is view state of a window, never part of
// the field.
#include "Code/BoardKeys.h"
#include "Code/SquareGeometry.h"
#include "Platform/Canvas.h"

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

// A view scrolled in pixels, whose squares of `cellSize` pixels each carry
// a one-pixel outline on their right and bottom that the next square shares
// (the field editor's box): the squares wholly in view, outline included,
// when the view's top-left pixel is (left, top).
SquareArea OutlinedSquaresInView(int cellSize, int left, int top, int width, int height);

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

// The cursor's frame inside the rectangle, on a canvas that counts device
// pixels: a white ring `ring` pixels wide along the edge and a black one
// twice as wide inside it. The black stands out on the light faces, the red
// of a mine and the bevels; the white keeps it apart from dark faces and
// from the black lines of a grid that the edge may lie on. Nothing inside
// the rings is touched.
void PaintCursorFrame(Canvas& canvas, const DeviceRect& box, int ring);

inline constexpr Colour kCursorOuter{255, 255, 255};
inline constexpr Colour kCursorInner{0, 0, 0};
// The inner ring is this many rings wide.
inline constexpr int kCursorInnerRings = 2;
