/*
 * Turns the rules' painting requests into live reports to the board's listener. Requests for one
 * square are dropped when it is out of view; a reveal sends two reports with a pause between them.
 */
#include "Code/Board/BoardPainting.h"

#include "Code/Board/BoardView.h"
#include "Code/Field/Cell.h"

namespace {

// Keeps the view within the field; false when no square is in view.
bool FitViewToField(GameState& s) {
    // The trimmed size is stored in the game state, so it outlasts this call: a view of 10 columns
    // on a field of 8 stays at 8.
    if (s.ViewColumns > s.Columns) s.ViewColumns = s.Columns;
    if (s.ViewRows > s.Rows) s.ViewRows = s.Rows;
    return s.ViewRows > 0 && s.ViewColumns > 0;
}

// Whether square (column, row) can be painted: in view, and the view not
// empty.
bool SquareToPaint(GameContext& game, int column, int row) {
    if (!IsSquareInView(game, column, row)) return false;
    return FitViewToField(game.state);
}

void TellSquare(GameContext& game, int column, int row, const std::optional<Cell>& spadeOver) {
    BoardReport report;
    report.live = true;
    report.squares.push_back({column, row});
    report.spadeOver = spadeOver;
    game.board.BoardChanged(report);
}

}  // namespace

void TellWholeView(GameContext& game) {
    BoardReport report;
    report.live = true;
    report.wholeView = true;
    game.board.BoardChanged(report);
}

void PaintSquaresInView(GameContext& game) {
    if (FitViewToField(game.state)) TellWholeView(game);
}

void PaintOneSquare(GameContext& game, int column, int row) {
    if (SquareToPaint(game, column, row)) TellSquare(game, column, row, std::nullopt);
}

void PaintOneSquareWithSpade(GameContext& game, int column, int row,
                             const std::optional<Cell>& faceBefore) {
    if (!SquareToPaint(game, column, row)) return;
    GameState& s = game.state;
    TellSquare(game, column, row, faceBefore ? *faceBefore : s.Grid(column, row));
    WaitSeconds(game.funky, s.RevealPause, false);
    // Sent without testing the view again, so the report that shows the spade is followed by one
    // without it.
    TellSquare(game, column, row, std::nullopt);
}

void PaintBoard(GameContext& game, int column, int row, const std::optional<Cell>& faceBefore) {
    // Squares count from 1, so a real one has a sum of at least 2 and (0, 0) can stand for the
    // whole view.
    if (column + row <= 0)
        PaintSquaresInView(game);
    else if (game.state.LastButton == MouseButton::Left)
        PaintOneSquareWithSpade(game, column, row, faceBefore);
    else
        PaintOneSquare(game, column, row);
}
