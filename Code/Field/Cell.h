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
    // The middle line of the square's record in the game and field files,
    // kept so that a save writes it as the formats have it. Every change of
    // a square sets it to 1 and the editor's painting sets it to 0; a
    // loaded square comes back with 1. No drawing and no rule of play
    // reads it: only the file writers do.
    std::uint8_t Changed = 0;
    std::uint8_t Mine = 0;  // non-zero: a mine lies under the square
    friend bool operator==(const Cell&, const Cell&) = default;
};

// True for the codes a field built by the game can hold.
inline bool IsCellCode(int value) {
    return value == CellCovered || value == CellQuestioned || value == CellFlagged ||
           value == CellMineShown || (value >= 0 && value <= 8);
}
