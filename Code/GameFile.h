#pragma once
// The game file: the running game's header fields and its squares, one
// number per line (see Code/NumberLines.h for the reading rules).
//   Columns, Rows, MineCount, GameMode, FlagCount, CorrectFlagCount,
//   BonusState, Solved, then Value, Changed, Mine of every square,
//   row after row.
#include <cstdint>
#include <string>
#include <string_view>

#include "Code/Cell.h"
#include "Code/CellGrid.h"
#include "Code/GameContext.h"
#include "Code/NumberLines.h"

// What a game file holds, read and checked but not yet taken over.
struct GameFileRecord {
    std::int32_t Columns = 0;
    std::int32_t Rows = 0;
    std::int32_t MineCount = 0;
    std::int32_t GameMode = 0;
    std::int32_t FlagCount = 0;
    std::int32_t CorrectFlagCount = 0;
    std::int32_t BonusState = 0;
    std::uint8_t Solved = 0;
    CellGrid Grid;
    friend bool operator==(const GameFileRecord&, const GameFileRecord&) = default;
};

// "save" writes the game file at path from the game; "load" reads it and,
// when the whole file is sound, takes it over and starts the field (the
// main window is refitted, a paused reveal stops). Any letter case.
// Failures raise FileError and leave the game, and an existing file, as
// they were. LevelTitle, Density, CellSize and LastButton are not in the
// file and keep their values.
void TransferGame(GameContext& game, const std::string& operation, const std::string& path);

// Reads and checks a game file. Refused with a FileError: a width or
// height outside 1..250, a mine count outside 0..squares, a BonusState
// other than -1, 0, 1, a square value that is no cell code, and flag
// counters that disagree with the flags among the squares.
GameFileRecord ReadGameFile(NumberLineReader& in);
GameFileRecord ReadGameFile(std::string_view bytes, const std::string& fileName);

// Puts a record into the game; the rest of the state stays.
void TakeOverGameFile(GameState& state, GameFileRecord&& record);

// The game file's bytes for the given state.
std::string GameFileText(const GameState& state);
