#pragma once
// Asking the main window to repaint the board: every square in view, or
// one square at once, with or without the spade and the pause that animate
// a reveal.
#include <optional>

#include "Code/Cell.h"
#include "Code/GameContext.h"

// Repaints every square in view. No spade, no pause.
void PaintSquaresInView(GameContext& game);

// Repaints square (column, row) at once if it is in view. No spade, no
// pause.
void PaintOneSquare(GameContext& game, int column, int row);

// Shows the spade on square (column, row), pauses RevealPause seconds with
// events running, then repaints the square, if it is in view. The spade
// digs on faceBefore, the square's face before the reveal opened it;
// without it, on the square as it is.
void PaintOneSquareWithSpade(GameContext& game, int column, int row,
                             const std::optional<Cell>& faceBefore = std::nullopt);

// The board's one painting call: (0, 0) is PaintSquaresInView; a square is
// PaintOneSquareWithSpade when the last board click was the left one (a reveal
// opening squares), else PaintOneSquare.
void PaintBoard(GameContext& game, int column, int row,
                const std::optional<Cell>& faceBefore = std::nullopt);
