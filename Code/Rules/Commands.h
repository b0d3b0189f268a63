#pragma once
// The main window's commands, as the game carries them out.
#include <string>

#include "Code/Rules/GameContext.h"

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

// The status as the key I has the screen reader say it, from the same
// texts: "Finden: 12, Bomben: 12, Feld: 15 mal 10", and on a level the
// ascending game dealt ", " and the level's title.
std::string SpokenStatus(const GameState& state);

// The status timer's tick: the texts to show. While the release switch is
// on, every tick also reseeds the random generator from the clock.
StatusTexts StatusTick(GameContext& game);

// A change of a main-menu item: a reveal that is pausing stops.
void MainMenuChanged(GameContext& game);

// The program ends ("ENDE", or the main window closed): a reveal still
// pausing would only go on opening squares nobody sees, so it stops; what
// the click that started it does next depends on the counters alone, which
// the reveal never changes.
void EndingGame(GameContext& game);

// What a click on the bonus icon says.
inline constexpr const char* kBonusStillAvailable = "Du hast einen Minenbonus noch gut !";
