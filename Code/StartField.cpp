/*
 * Begins a field chosen by a text kind: the word for generating deals covered squares and random
 * mines, and other text leaves grid and counters alone. Either way the window is refitted to the
 * state's size and AbortReveal ends up set.
 */
#include "Code/BoardView.h"
#include "Code/Field.h"

namespace {

bool IsGenerateKind(const std::string& kind) {
    static const char kWord[] = "ALLES";
    // sizeof counts the closing null, so 6 - 1 = 5 letters must match; equal lengths also keep
    // kWord[i] in range below.
    if (kind.size() != sizeof(kWord) - 1) return false;
    for (std::size_t i = 0; i < kind.size(); ++i) {
        char ch = kind[i];
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        if (ch != kWord[i]) return false;
    }
    return true;
}

void GenerateField(GameContext& game) {
    GameState& s = game.state;
    s.FlagCount = 0;
    s.CorrectFlagCount = 0;
    s.BonusState = 0;
    s.Grid.Resize(s.Columns, s.Rows);
    for (int r = 1; r <= s.Rows; ++r)
        for (int c = 1; c <= s.Columns; ++c) s.Grid(c, r) = Cell{CellCovered, 1, 0};
    // More mines than squares can only come from a hand-made file; it is
    // lowered here so that placing them always ends.
    const std::int64_t squares = static_cast<std::int64_t>(s.Columns) * s.Rows;
    if (s.MineCount > squares) s.MineCount = static_cast<std::int32_t>(squares);
    for (std::int32_t placed = 0; placed < s.MineCount; ++placed) {
        for (;;) {
            const int c = RandomBetween(game.funky, 1, s.Columns);
            const int r = RandomBetween(game.funky, 1, s.Rows);
            Cell& cell = s.Grid(c, r);
            // A square already mined costs a new draw of both column and row, so MineCount mines
            // lie on MineCount distinct squares.
            if (cell.Mine != 0) continue;
            cell.Mine = 1;
            cell.Changed = 1;
            break;
        }
    }
}

}  // namespace

void StartField(GameContext& game, const std::string& kind) {
    ++game.state.FieldNumber;
    if (IsGenerateKind(kind)) GenerateField(game);
    FitMainWindow(game);
    game.state.AbortReveal = 1;
}
