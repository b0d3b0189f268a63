#pragma once
// The board view: which squares are in view, how large the view is, how
// long a reveal pauses per square, and how squares are painted.
#include <array>
#include <cstdint>
#include <optional>

#include "Code/GameContext.h"
#include "Platform/Canvas.h"

// Font colours of the counts 1 to 8 (index 0 unused).
extern const std::array<Colour, 9> NumberColors;
// Pause per revealed square in seconds, by pause index 0 to 10.
extern const std::array<float, 11> PauseTable;

// (0, 0) repaints every square in view; (c, r) repaints one square, after
// showing the spade and pausing when the last board click was the left one.
// The spade digs on the square's face before it was opened (the reveal
// passes it); without it, on the square as it is.
void PaintBoard(GameContext& game, int column, int row,
                const std::optional<Cell>& faceBefore = std::nullopt);

// True when the square lies inside the scrolled view. The arguments are
// taken as unsigned 16-bit numbers, so a negative one is never in view.
bool IsSquareInView(const GameContext& game, int column, int row);

// Recomputes the view size, the scroll ranges, the reveal pause and the
// places of the bonus icon and the button "&Neu".
void UpdateViewport(GameContext& game);

// Sizes the main window to the field, resets the view and centres it.
void FitMainWindow(GameContext& game);

// The index into PauseTable for a view of the given squares.
int PauseIndex(ScreenSize screen, int cellSize, int viewColumns, int viewRows, int density);

// Bevelled squares; right and bottom are exclusive.
void DrawRaisedSquare(Canvas& canvas, int left, int top, int right, int bottom, Colour face);
void DrawSunkenSquare(Canvas& canvas, int left, int top, int right, int bottom, Colour face);

// Paints a square's face with its top-left corner at (x, y).
void PaintCell(const Cell& cell, int cellSize, Canvas& canvas, int x, int y);

// Paints the face of square (column, row) with its top-left corner at (x, y).
void PaintSquare(const GameState& state, Canvas& canvas, int column, int row, int x, int y);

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
void PaintView(const GameState& state, Canvas& canvas, int horizontalPosition,
               int verticalPosition, int left, int top, int right, int bottom,
               const std::optional<SpadeOverlay>& spade);
