#pragma once
#include "Code/GameContext.h"

// A mouse release of button over the board (x and y in pixels of the
// board): the left button opens the square under it, the right one cycles
// its marks, the middle one only runs the outcome test. It settles a
// mine hit through the mine bonus or the loss, and tests whether the field
// is solved. The reveal of a left click pauses and lets events run, so
// further clicks and commands can run inside this call; if a new field is
// started meanwhile, the click ends without touching it.
void HandleBoardClick(GameContext& game, MouseButton button, int x, int y);
