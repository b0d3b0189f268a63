#pragma once
// The part of the running game that the game file holds: the eight header
// fields and the squares. GameState is built on it, so a load takes checked
// contents over in one assignment and the fields keep their names
// (state.Columns, state.Grid).
#include <cstdint>

#include "Code/Field/CellGrid.h"

// The field's mine bonus: the first mine hit is flagged for the player, the
// second loses the game.
enum class Bonus : std::int32_t { Available = 0, Used = 1, GameLost = -1 };

// The kind of game that runs. The game file keeps any number on its mode
// line; only 1 means an ascending game.
enum class PlayMode : std::int32_t { Single = 0, Ascending = 1 };

struct GameFileContents {
    std::int32_t Columns = 0;
    std::int32_t Rows = 0;
    std::int32_t MineCount = 0;
    std::int32_t FlagCount = 0;
    std::int32_t CorrectFlagCount = 0;
    Bonus BonusState = Bonus::Available;
    PlayMode GameMode = PlayMode::Single;
    std::uint8_t Solved = 0;
    CellGrid Grid;
    friend bool operator==(const GameFileContents&, const GameFileContents&) = default;
};
