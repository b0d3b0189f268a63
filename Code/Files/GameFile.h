#pragma once
// The game file: the running game's header fields and its squares, one
// number per line (see Code/Files/NumberLines.h for the reading rules).
//   Columns, Rows, MineCount, GameMode, FlagCount, CorrectFlagCount,
//   BonusState, Solved, then Value, Changed, Mine of every square,
//   row after row.
#include <string>
#include <string_view>

#include "Code/Field/GameFileContents.h"
#include "Code/Files/NumberLines.h"
#include "Code/Files/TransferOperation.h"
#include "Code/Rules/GameContext.h"

// Save writes the game file at path from the game; Load reads it and, when
// the whole file is sound, takes it over and starts the field (the main
// window is refitted, a paused reveal stops). Failures raise FileError and leave the game, and an
// existing file, as they were. LevelTitle, Density, CellSize and LastButton are not in the file and
// keep their values.
void TransferGame(GameContext& game, Transfer operation, const std::string& path);

// Reads and checks a game file into a record that is not yet taken over.
// Refused with a FileError: a width or height outside 1..250, a mine count
// outside 0..squares or other than the number of mined squares, a
// BonusState other than -1, 0, 1, a square value that is no cell code, and
// flag counters that disagree with the flags among the squares.
GameFileContents ReadGameFile(NumberLineReader& in);
GameFileContents ReadGameFile(std::string_view bytes, const std::string& fileName);

// Puts a record into the game; the rest of the state stays.
void TakeOverGameFile(GameState& state, GameFileContents&& record);

// The game file's bytes for the given game. Sizes that disagree with the
// grid raise a FileError naming path.
std::string GameFileText(const GameFileContents& game, const std::string& path = "Save.dat");
