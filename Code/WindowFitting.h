#pragma once
#include "Code/GameContext.h"

// Sizes the main window to the field, resets the view and centres it.
void FitMainWindow(GameContext& game);
