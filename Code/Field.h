#pragma once
#include <cstdint>
#include <string>

#include "Code/GameContext.h"

// Fixes Columns, Rows, MineCount and Density from three specs: a negative
// size is exact, 0 is random 1..100, n > 0 random 1..n; density -1 means no
// mines, 0 a random percentage 2..30, anything else the percentage itself.
void ChooseFieldSize(GameContext& game, std::int32_t columnSpec, std::int32_t rowSpec,
                     std::int32_t densitySpec);

// Begins a field. Kind "alles" (any letter case) generates a covered field
// with fresh mines; any other kind keeps the grid the caller filled. Then
// the main window is refitted and AbortReveal set.
void StartField(GameContext& game, const std::string& kind);

// Covers every playing square of a grid sized columns x rows (Changed 1,
// no mine), then places the mines on distinct squares: a column is drawn,
// then a row, and both again where a mine already lies. At most one mine
// a square: a larger count is placed as a mine on every square.
void CoverAndPlaceMines(Funky& funky, CellGrid& grid, int columns, int rows, std::int32_t mines);

// The mine count after the density rule: at least 1, and below the number
// of squares (a one-square field gets none).
std::int32_t ClampMineCount(std::int64_t mines, std::int64_t squares);
