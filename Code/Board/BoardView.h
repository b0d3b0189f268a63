#pragma once
// The board view: which squares are in view, how large the view is and how
// long a reveal pauses per square.
#include "Code/Board/BoardCursor.h"
#include "Code/Rules/GameContext.h"
#include "Platform/Platform.h"

// The squares in view of the scrolled board.
SquareArea GameView(const GameContext& game);

// True when the square lies inside the scrolled view. The arguments are
// taken as unsigned 16-bit numbers, so a negative one is never in view.
bool IsSquareInView(const GameContext& game, int column, int row);

// Recomputes the view size, the scroll ranges, the reveal pause and the
// places of the bonus icon and the button "&Neu".
void UpdateViewport(GameContext& game);

// The index into PauseTable for a view of the given squares.
int PauseIndex(ScreenSize screen, int cellSize, int viewColumns, int viewRows, int density);
