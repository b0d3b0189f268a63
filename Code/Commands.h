#pragma once
// The main window's commands, as the game carries them out.
#include <string>

#include "Code/GameContext.h"

// "&Neu": the same size and mine count with fresh mines.
void NewGame(GameContext& game);

// "Steigend": an ascending game from a single square without a mine.
void StartAscendingGame(GameContext& game);

// What a command does to the menu item "Speichern" (hidden while the
// release switch is on; its enabled state is kept all the same).
enum class SaveItem { Unchanged, Enabled, Disabled };

// "Zufallsgröße": a field of random size (up to 100 x 100) and density,
// which may then be saved by hand.
SaveItem RandomSizeGame(GameContext& game);

// What "Laden" does to "Speichern" once the saved game is back: a loaded
// ascending game saves itself after every level and cannot be saved by
// hand.
SaveItem SaveItemAfterLoading(const GameState& state);

// The texts the status timer shows.
struct StatusTexts {
    std::string minesToFind;  // MineCount - FlagCount
    std::string mines;        // MineCount
    std::string fieldSize;    // "15 x 10 = 150"
    std::string caption;      // LevelTitle
};
StatusTexts CurrentStatus(const GameState& state);

// The status timer's tick: the texts to show. While the release switch is
// on, every tick also reseeds the random generator from the clock.
StatusTexts StatusTick(GameContext& game);

// What a click on the bonus icon says.
inline constexpr const char* kBonusStillAvailable = "Du hast einen Minenbonus noch gut !";
