/*
 * Sizes the window from the square size and field, scrolls the view to its origin and repaints;
 * centring comes last, when the size is final.
 */
#include "Code/WindowFitting.h"

#include "Code/BoardView.h"
#include "Code/ExtendedMath.h"

void FitMainWindow(GameContext& game) {
    GameState& s = game.state;
    WindowGeometry& window = game.board.Window();
    const int margin = static_cast<int>(RoundHalfEven(static_cast<Extended>(s.CellSize) * 1.5L));
    window.SetSize(margin + s.CellSize * s.Columns, margin + s.CellSize * s.Rows + 150);
    // Eight 16-pixel columns give 24 + 128 = 152, raised to 210.
    if (window.Width() < 210) window.SetSize(210, window.Height());
    game.board.SetBonusIconVisible(s.BonusState == Bonus::Available);
    game.board.SetHorizontalPosition(0);
    game.board.SetVerticalPosition(0);
    UpdateViewport(game);
    game.board.RepaintBoard();
    CentreWindow(game.funky, nullptr, window, 0, 0);
}
