#pragma once
// How the rules have the main window paint the board: they tell it, in a
// live report (BoardReport), that every square in view or one square is to
// be painted at once, or one square with the spade, and pause between the
// spade and the face to animate a reveal. Nothing here paints.
#include <optional>

#include "Code/Field/Cell.h"
#include "Code/Rules/GameContext.h"

// Every square in view is painted again. No spade, no pause.
void PaintSquaresInView(GameContext& game);
// The same without first keeping the view within the field, for a refit
// that has just set the view.
void TellWholeView(GameContext& game);

// Square (column, row) is painted at once if it is in view. No spade, no
// pause.
void PaintOneSquare(GameContext& game, int column, int row);

// Shows the spade on square (column, row), pauses RevealPause seconds with
// events running, then has the square's face painted, if it is in view:
// two live reports. The spade
// digs on faceBefore, the square's face before the reveal opened it;
// without it, on the square as it is.
void PaintOneSquareWithSpade(GameContext& game, int column, int row,
                             const std::optional<Cell>& faceBefore = std::nullopt);

// The board's one painting call: (0, 0) is PaintSquaresInView; a square is
// PaintOneSquareWithSpade when the last board click was the left one (a reveal
// opening squares), else PaintOneSquare.
void PaintBoard(GameContext& game, int column, int row,
                const std::optional<Cell>& faceBefore = std::nullopt);
