#include "Code/Rules/StartUp.h"

#include "Code/Board/Zoom.h"
#include "Code/Rules/FieldSize.h"
#include "Code/Rules/StartField.h"

void StartUpGame(GameContext& game, StartUpHost& host) {
    GameState& s = game.state;
    game.funky.Version = GameVersion();
    game.funky.ReleaseMode = 1;
    s.CellSize = static_cast<std::uint8_t>(BoardSquarePixels(game.funky.settings.zoomPercent));
    ChooseFieldSize(game, -15, -10, 8);
    StartField(game, FieldSquares::Generate);
    s.GameMode = PlayMode::Single;
    s.Solved = 0;
    s.AbortReveal = 0;
    // The window's start-up size at the normal zoom, 388 x 418; the place
    // that centring gave it for the slightly larger size stays. Zoomed,
    // the window keeps the size fitted to the field, within the work area.
    if (s.CellSize == kBoardSquareAtNormal)
        game.board.Window().SetSize(s.CellSize * 15 + 28, s.CellSize * 10 + 178);
    if (game.funky.ReleaseMode > 0) {
        host.ShowInformation();
        host.HideSaveCommand();
    }
}
