#pragma once
#include <cstdint>

// Cell codes held in Cell::Value.
inline constexpr std::int16_t CellCovered = -127;
inline constexpr std::int16_t CellQuestioned = -2;
inline constexpr std::int16_t CellFlagged = -1;
inline constexpr std::int16_t CellMineShown = 127;
// Opened squares hold their mined-neighbour count, 0 to 8.

struct Cell {
    std::int16_t Value = 0;
    std::uint8_t Changed = 0;  // 1 when changed since the editor last drew it
    std::uint8_t Mine = 0;     // non-zero: a mine lies under the square
    friend bool operator==(const Cell&, const Cell&) = default;
};

// True for the codes a field built by the game can hold.
inline bool IsCellCode(int value) {
    return value == CellCovered || value == CellQuestioned || value == CellFlagged ||
           value == CellMineShown || (value >= 0 && value <= 8);
}
