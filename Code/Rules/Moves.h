#pragma once
#include <functional>

#include "Code/Board/BoardReport.h"
#include "Code/Board/SquareGeometry.h"
#include "Code/Rules/GameContext.h"

// The board's one square-level move: `button` released over a square.
// The left button opens the square, the right one cycles its marks, the
// middle one only runs the outcome test. It settles a mine hit through the
// mine bonus or the loss, and tests whether the field is solved. A square
// out of view or outside the field gets a beep. The reveal of a left click
// pauses and lets events run, so further clicks and commands can run
// inside this call; if a new field is started meanwhile, the move ends
// without touching it. Gives the outcome and how many squares the move's
// own reveal opened.
BoardMove PlaySquare(GameContext& game, MouseButton button, Square square);

// A mouse release of button over the board (x and y in pixels of the
// board): the pixel becomes a square here, and only here. The square is
// handed to `at` (when given) before the move. A board without squares
// gets a beep.
BoardMove HandleBoardClick(GameContext& game, MouseButton button, int x, int y,
                           const std::function<void(Square)>& at = {});
