#pragma once
// Choosing a field's size and mine count.
#include <cstdint>

#include "Code/Rules/GameContext.h"

// Fixes Columns, Rows, MineCount and Density from three specs: a negative
// size is exact, 0 is random 1..100, n > 0 random 1..n; density -1 means no
// mines, 0 a random percentage 2..30, anything else the percentage itself.
void ChooseFieldSize(GameContext& game, std::int32_t columnSpec, std::int32_t rowSpec,
                     std::int32_t densitySpec);

// The mine count after the density rule: at least 1, and below the number
// of squares (a one-square field gets none).
std::int32_t ClampMineCount(std::int64_t mines, std::int64_t squares);
