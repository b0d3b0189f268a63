#pragma once
// The board view: which squares are in view, how large the view is, how
// long a reveal pauses per square, and how squares are painted.
#include <array>
#include <cstdint>

#include "Code/GameContext.h"
#include "Platform/Canvas.h"

// Font colours of the counts 1 to 8 (index 0 unused).
extern const std::array<Colour, 9> NumberColors;
// Pause per revealed square in seconds, by pause index 0 to 10.
extern const std::array<float, 11> PauseTable;

// (0, 0) repaints every square in view; (c, r) repaints one square, after
// showing the spade and pausing when the last board click was the left one.
void PaintBoard(GameContext& game, int column, int row);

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

// Paints the face of square (column, row) with its top-left corner at (x, y).
void PaintSquare(const GameState& state, Canvas& canvas, int column, int row, int x, int y);

// Paints the squares in view that touch the pixel rectangle [left, right) x
// [top, bottom) of the board, from the model. The spade square, when set
// (column > 0), gets the spade over its face. Squares outside the field
// (a view not yet brought up to date) are skipped.
struct SquareRef {
    int column = 0;
    int row = 0;
};
void PaintView(const GameState& state, Canvas& canvas, int horizontalPosition,
               int verticalPosition, int left, int top, int right, int bottom, SquareRef spade);
