#include "Code/Rules/StartUp.h"

#include "Code/Rules/FieldSize.h"
#include "Code/Rules/StartField.h"

void StartUpGame(GameContext& game, StartUpHost& host) {
    GameState& s = game.state;
    game.funky.Version = GameVersion();
    game.funky.ReleaseMode = 1;
    s.CellSize = 24;
    ChooseFieldSize(game, -15, -10, 8);
    StartField(game, FieldSquares::Generate);
    s.GameMode = PlayMode::Single;
    s.Solved = 0;
    s.AbortReveal = 0;
    // The window's start-up size, 388 x 418; the place that centring gave
    // it for the slightly larger size stays.
    game.board.Window().SetSize(s.CellSize * 15 + 28, s.CellSize * 10 + 178);
    if (game.funky.ReleaseMode > 0) {
        host.ShowInformation();
        host.HideSaveCommand();
    }
}
