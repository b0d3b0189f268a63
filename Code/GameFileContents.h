#pragma once
// The part of the running game that the game file holds: the eight header
// fields and the squares. GameState is built on it, so a load takes checked
// contents over in one assignment and the fields keep their names
// (state.Columns, state.Grid).
#include <cstdint>

#include "Code/CellGrid.h"

struct GameFileContents {
    std::int32_t Columns = 0;
    std::int32_t Rows = 0;
    std::int32_t MineCount = 0;
    std::int32_t FlagCount = 0;
    std::int32_t CorrectFlagCount = 0;
    std::int32_t BonusState = 0;  // 0 available, 1 used, -1 game lost
    std::int32_t GameMode = 0;    // 1 during an ascending game
    std::uint8_t Solved = 0;
    CellGrid Grid;
    friend bool operator==(const GameFileContents&, const GameFileContents&) = default;
};
