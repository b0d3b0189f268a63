#pragma once
#include "Code/GameContext.h"

// A mouse release over the board (button 0 left, 1 right, 2 middle; x and y
// in pixels of the board): opens or marks the square under it, settles a
// mine hit through the mine bonus or the loss, and tests whether the field
// is solved. The reveal of a left click pauses and lets events run, so
// further clicks and commands can run inside this call; if a new field is
// started meanwhile, the click ends without touching it.
void HandleBoardClick(GameContext& game, MouseButton button, int x, int y);
