#pragma once
// Beginning a field: covering it, placing its mines, fitting the window.
#include <cstdint>
#include <string>

#include "Code/CellGrid.h"
#include "Code/GameContext.h"

// Begins a field. Kind "alles" (any letter case) generates a covered field
// with fresh mines; any other kind keeps the grid the caller filled. Then
// the main window is refitted and AbortReveal set.
void StartField(GameContext& game, const std::string& kind);

// Covers every playing square of a grid sized columns x rows (Changed 1,
// no mine), then places the mines on distinct squares: a column is drawn,
// then a row, and both again where a mine already lies. At most one mine
// a square: a larger count is placed as a mine on every square.
void CoverAndPlaceMines(Funky& funky, CellGrid& grid, int columns, int rows, std::int32_t mines);
