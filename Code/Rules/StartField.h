#pragma once
// Beginning a field: covering it, placing its mines, fitting the window.
#include <cstdint>

#include "Code/Field/CellGrid.h"
#include "Code/Rules/GameContext.h"

// What StartField does with the squares.
enum class FieldSquares {
    Generate,  // a new covered field of the current size, with fresh mines
    Keep,      // the grid and counters the caller filled (a load, the editor)
};

// Begins a field: generates its squares or keeps them, then refits the
// main window and sets AbortReveal.
void StartField(GameContext& game, FieldSquares squares);

// Covers every playing square of a grid sized columns x rows (Changed 1,
// no mine), then places the mines on distinct squares: a column is drawn,
// then a row, and both again where a mine already lies. At most one mine
// a square: a larger count is placed as a mine on every square.
void CoverAndPlaceMines(Funky& funky, CellGrid& grid, int columns, int rows, std::int32_t mines);
