/*
 * Paints a reveal's progress, either the whole view or a single square in up to two stages.
 */
#include "Code/RevealAnimation.h"

#include "Code/BoardView.h"
#include "Code/Cell.h"

void PaintBoard(GameContext& game, int column, int row, const std::optional<Cell>& faceBefore) {
    GameState& s = game.state;
    if (column > 0 && row > 0 && !IsSquareInView(game, column, row)) return;
    if (s.ViewColumns > s.Columns) s.ViewColumns = s.Columns;
    if (s.ViewRows > s.Rows) s.ViewRows = s.Rows;
    if (s.ViewRows <= 0 || s.ViewColumns <= 0) return;
    if (column + row <= 0) {
        game.board.RepaintBoard();
        return;
    }
    // Read afresh for each square, so a right click during a pause lets the rest of the reveal go
    // on without spade or wait.
    if (s.LastButton == MouseButton::Left) {
        game.board.RepaintSquare(column, row, faceBefore ? *faceBefore : s.Grid(column, row));
        WaitSeconds(game.funky, s.RevealPause, false);
    }
    game.board.RepaintSquare(column, row, std::nullopt);
}
