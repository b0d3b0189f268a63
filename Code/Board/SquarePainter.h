#pragma once
// Painting squares from the model onto a canvas.
#include <optional>

#include "Code/Board/BoardTables.h"
#include "Code/Field/Cell.h"
#include "Code/Field/GameState.h"
#include "Platform/Canvas.h"

// Bevelled squares, the bevel `width` pixels wide; right and bottom are
// exclusive.
void DrawRaisedSquare(Canvas& canvas, int left, int top, int right, int bottom, Colour face,
                      int width = 1);
void DrawSunkenSquare(Canvas& canvas, int left, int top, int right, int bottom, Colour face,
                      int width = 1);

// A bevelled square with its own edge colours.
void DrawBevelledSquare(Canvas& canvas, int left, int top, int right, int bottom, Colour topLeft,
                        Colour bottomRight, Colour face, int width);

// Paints a square's face, `cellSize` pixels square, with its top-left
// corner at (x, y), in the given colours; its bevel, text and pictures
// scale with it.
void PaintCell(const Cell& cell, int cellSize, Canvas& canvas, int x, int y,
               const SquareColours& colours = NormalSquareColours);

// Paints the face of square (column, row) with its top-left corner at (x, y).
void PaintSquare(const GameState& state, Canvas& canvas, int column, int row, int x, int y,
                 const SquareColours& colours = NormalSquareColours);

// The square a reveal is digging into during its pause, and the face it
// showed before.
struct SpadeOverlay {
    int column = 0;
    int row = 0;
    Cell face;
};

// Paints the squares in view that touch the pixel rectangle [left, right) x
// [top, bottom) of the board, from the model; the spade square, when there
// is one, shows its earlier face with the spade on it. Squares outside the
// field (a view not yet brought up to date) are skipped.
void PaintView(const GameState& state, Canvas& canvas, int horizontalPosition, int verticalPosition,
               int left, int top, int right, int bottom, const std::optional<SpadeOverlay>& spade,
               const SquareColours& colours = NormalSquareColours);
