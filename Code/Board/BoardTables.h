#pragma once
// The board's fixed tables.
#include <array>

#include "Platform/Canvas.h"

// Font colours of the counts 1 to 8 (index 0 unused).
extern const std::array<Colour, 9> NumberColors;
// Pause per revealed square in seconds, by pause index 0 to 10.
extern const std::array<float, 11> PauseTable;
