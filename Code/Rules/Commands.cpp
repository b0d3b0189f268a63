/*
 * Carries out the window's commands by setting fields of the shared game state and, for a new
 * field, calling StartField afterwards. Stopping a reveal is only a request: the commands raise
 * AbortReveal and return, and PlaySquare clears it around its own reveal. The status texts are
 * computed afresh from the state on every call.
 */
#include "Code/Rules/Commands.h"

#include "Code/Rules/AscendingGame.h"
#include "Code/Rules/FieldSize.h"
#include "Code/Rules/StartField.h"

void NewGame(GameContext& game) {
    // A reveal may be paused further up the call stack, since its pauses run events; the flag
    // tells it to stop before the new field is dealt.
    game.state.AbortReveal = 1;
    game.state.Solved = 0;
    PlayCue(game.funky, "treffer", CueWait::None);
    // The same level dealt again is still that level.
    const bool level = game.state.LevelDealt;
    StartField(game, FieldSquares::Generate);
    game.state.LevelDealt = level;
}

void StartAscendingGame(GameContext& game) {
    GameState& s = game.state;
    s.GameMode = PlayMode::Ascending;
    s.Columns = 1;
    s.Rows = 1;
    // No mines and no flags already meet the outcome test, so a left click on the single square
    // solves this level and leads to StartNextLevel.
    s.MineCount = 0;
    StartField(game, FieldSquares::Generate);
    s.LevelDealt = true;
    s.LevelTitle = std::string("Level: ") + RankTitles[0];
}

SaveItem RandomSizeGame(GameContext& game) {
    ChooseFieldSize(game, 0, 0, 0);
    StartField(game, FieldSquares::Generate);
    return SaveItem::Enabled;
}

SaveItem SaveItemAfterLoading(const GameState& state) {
    return state.GameMode == PlayMode::Ascending ? SaveItem::Disabled : SaveItem::Unchanged;
}

StatusTexts CurrentStatus(const GameState& s) {
    const long long squares = static_cast<long long>(s.Columns) * s.Rows;
    // Goes below zero when more flags than mines are set: 12 mines and 13 flags show -1.
    return {std::to_string(static_cast<long long>(s.MineCount) - s.FlagCount),
            std::to_string(s.MineCount),
            std::to_string(s.Columns) + " x " + std::to_string(s.Rows) + " = " +
                std::to_string(squares),
            s.LevelTitle};
}

std::string SpokenStatus(const GameState& s) {
    const StatusTexts status = CurrentStatus(s);
    std::string spoken = "Finden: " + status.minesToFind + ", Bomben: " + status.mines +
                         ", Feld: " + std::to_string(s.Columns) + " mal " + std::to_string(s.Rows);
    // The title names a level the ascending game dealt, not a field that
    // came otherwise while its mode stays on.
    if (s.LevelDealt) spoken += ", " + status.caption;
    return spoken;
}

void MainMenuChanged(GameContext& game) { game.state.AbortReveal = 1; }

void EndingGame(GameContext& game) { game.state.AbortReveal = 1; }

StatusTexts StatusTick(GameContext& game) {
    if (game.funky.ReleaseMode > 0) ReseedRandom(game.funky);
    return CurrentStatus(game.state);
}
