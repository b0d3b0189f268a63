/*
 * Begins a field by dealing new squares or keeping those already in the state, then fits the
 * window and tells the board. The board hears last, once counters, size and AbortReveal are
 * settled.
 */
#include "Code/Rules/StartField.h"

#include "Code/Board/WindowFitting.h"
#include "Code/Field/Cell.h"
#include "Code/Field/CellGrid.h"

namespace {

void GenerateField(GameContext& game) {
    GameState& s = game.state;
    s.FlagCount = 0;
    s.CorrectFlagCount = 0;
    s.BonusState = Bonus::Available;
    // More mines than squares can only come from a hand-made file; the
    // count is lowered so that it tells the truth and the field stays
    // winnable.
    const std::int64_t squares = static_cast<std::int64_t>(s.Columns) * s.Rows;
    if (s.MineCount > squares) s.MineCount = static_cast<std::int32_t>(squares);
    CoverAndPlaceMines(game.funky, s.Grid, s.Columns, s.Rows, s.MineCount);
}

}  // namespace

void CoverAndPlaceMines(Funky& funky, CellGrid& grid, int columns, int rows, std::int32_t mines) {
    grid.Resize(columns, rows);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= columns; ++c) grid(c, r) = Cell{CellCovered, 1, 0};
    const std::int64_t squares = static_cast<std::int64_t>(columns) * rows;
    // Capped because the draw below repeats until it hits a free square: on 2 x 2 squares, 9 mines
    // become 4, and a fifth would loop forever.
    const std::int64_t toPlace = mines < squares ? mines : squares;
    for (std::int64_t placed = 0; placed < toPlace; ++placed) {
        for (;;) {
            const int c = RandomBetween(funky, 1, columns);
            const int r = RandomBetween(funky, 1, rows);
            Cell& cell = grid(c, r);
            if (cell.Mine != 0) continue;
            cell.Mine = 1;
            cell.Changed = 1;
            break;
        }
    }
}

void StartField(GameContext& game, FieldSquares squares) {
    // A reveal paused in painting compares this number with the one it began with, so it stops
    // even if AbortReveal is cleared before it resumes.
    ++game.state.FieldNumber;
    game.state.LevelDealt = false;
    if (squares == FieldSquares::Generate) GenerateField(game);
    FitMainWindow(game);
    // RevealCell opens nothing while this is set; StartUpGame clears it after its first field.
    game.state.AbortReveal = 1;
    game.board.FieldStarted();
}
