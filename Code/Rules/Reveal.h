#pragma once
#include <cstdint>

#include "Code/Rules/GameContext.h"

// Result of RevealCell for a square that holds a mine.
inline constexpr std::int8_t RevealedMine = 127;

// Opens square (column, row): writes its mined-neighbour count (or shows
// its mine) into Value, sets Changed, paints it when it is in view, and
// when no neighbour holds a mine opens the covered safe neighbours in turn,
// depth first. Returns the count 0 to 8, or 127 when the square holds a
// mine. Does nothing (and returns 0) while AbortReveal is set.
//
// Painting a square may pause and let events run. The reveal stops as soon
// as it sees AbortReveal set, and never touches the field again once a new
// field has been started (FieldNumber moved on) during one of its pauses.
// The flood keeps its levels on an explicit stack, so a region of any size
// opens without deep recursion. When a flood goes on from the square, the
// board hears of it (a live report) once the square shows its face.
// `opened`, when given, gets the number of squares this reveal opened.
std::int8_t RevealCell(GameContext& game, int column, int row, int* opened = nullptr);
