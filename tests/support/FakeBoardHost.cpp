/*
 * Builds a test's field from a text picture: it fills the grid square by square, counts mines and
 * flags on the way, and then starts the field with the squares kept.
 */
#include "tests/support/FakeBoardHost.h"

#include "Code/Field/Cell.h"
#include "Code/Rules/StartField.h"

void TestGame::SetField(const std::vector<std::string>& rows) {
    state.Rows = static_cast<int>(rows.size());
    // The first row sets the width; every other row needs at least as many characters.
    state.Columns = rows.empty() ? 0 : static_cast<int>(rows[0].size());
    state.Grid.Resize(state.Columns, state.Rows);
    int mines = 0, flags = 0, correct = 0;
    for (int r = 1; r <= state.Rows; ++r)
        for (int c = 1; c <= state.Columns; ++c) {
            const char ch = rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
            Cell cell{CellCovered, 0, 0};
            switch (ch) {
            case '*':
                cell.Mine = 1;
                break;
            case 'F':
                cell.Value = CellFlagged;
                break;
            case 'X':
                cell.Value = CellFlagged;
                cell.Mine = 1;
                break;
            case '?':
                cell.Value = CellQuestioned;
                break;
            case 'Q':
                cell.Value = CellQuestioned;
                cell.Mine = 1;
                break;
            case '.':
                break;
            // An unknown character leaves a covered square without a mine.
            default:
                if (ch >= '0' && ch <= '8') cell.Value = static_cast<std::int16_t>(ch - '0');
            }
            mines += cell.Mine;
            // For the row "X*F" this ends with two mines, two flags and one correct flag.
            if (cell.Value == CellFlagged) {
                ++flags;
                correct += cell.Mine;
            }
            state.Grid(c, r) = cell;
        }
    state.MineCount = mines;
    state.FlagCount = flags;
    state.CorrectFlagCount = correct;
    state.BonusState = Bonus::Available;
    StartField(game, FieldSquares::Keep);
    // Comes after StartField, so it is 0 whatever the start left there.
    state.AbortReveal = 0;
}
