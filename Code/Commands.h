#pragma once
// The main window's commands, as the game carries them out.
#include <string>

#include "Code/GameContext.h"

// "&Neu": the same size and mine count with fresh mines.
void NewGame(GameContext& game);

// "Steigend": an ascending game from a single square without a mine.
void StartAscendingGame(GameContext& game);

// "Zufallsgröße": a field of random size (up to 100 x 100) and density.
void RandomSizeGame(GameContext& game);

// The texts the status timer shows.
struct StatusTexts {
    std::string minesToFind;  // MineCount - FlagCount
    std::string mines;        // MineCount
    std::string fieldSize;    // "15 x 10 = 150"
    std::string caption;      // LevelTitle
};
StatusTexts CurrentStatus(const GameState& state);

// What a click on the bonus icon says.
inline constexpr const char* kBonusStillAvailable = "Du hast einen Minenbonus noch gut !";
