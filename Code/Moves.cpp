#include "Code/Moves.h"

#include "Code/AscendingGame.h"
#include "Code/BoardPainting.h"
#include "Code/BoardView.h"
#include "Code/Cell.h"
#include "Code/Reveal.h"
#include "Code/SquareGeometry.h"

namespace {

void Message(GameContext& game, const char* text) {
    game.funky.platform.messages.ShowMessage(text);
}

// The right button cycles covered -> flagged -> question mark -> covered,
// and the square is painted at once, without the spade; opened squares are
// left alone.
void CycleMark(GameContext& game, int column, int row) {
    GameState& s = game.state;
    Cell& cell = s.Grid(column, row);
    const int onMine = cell.Mine != 0 ? 1 : 0;
    switch (cell.Value) {
    case CellCovered:
        cell.Value = CellFlagged;
        s.FlagCount += 1;
        s.CorrectFlagCount += onMine;
        break;
    case CellFlagged:
        cell.Value = CellQuestioned;
        s.FlagCount -= 1;
        s.CorrectFlagCount -= onMine;
        break;
    case CellQuestioned:
        cell.Value = CellCovered;
        break;
    default:
        return;
    }
    cell.Changed = 1;
    PaintOneSquare(game, column, row);
}

// The test on the counters alone after every move: solved (and in an
// ascending game the next level), or as many flags as mines with some of
// them on safe squares.
void TestOutcome(GameContext& game) {
    GameState& s = game.state;
    if (s.CorrectFlagCount == s.MineCount && s.FlagCount == s.CorrectFlagCount) {
        PlayCue(game.funky, "Hinweis", CueWait::None);
        s.Solved = 1;
        if (s.GameMode == PlayMode::Ascending)
            StartNextLevel(game);
        else
            Message(game, " * * *  Gelöst !  * * *");
    } else if (s.FlagCount == s.MineCount) {
        Message(game, "Da stimmen die Fahnen nicht !");
    }
}

// The first mine hit of a field: the bonus is used up and the hit square is
// flagged instead, as a right click on it would do, with that click's own
// outcome test.
void UseMineBonus(GameContext& game, int column, int row) {
    GameState& s = game.state;
    const std::uint64_t field = s.FieldNumber;
    PlayCue(game.funky, "Einschlag", CueWait::None);
    s.BonusState = Bonus::Used;
    Message(game, "Der Minenbonus ist verbraucht !");
    // The message box runs events of its own; a field started meanwhile no
    // longer holds the hit square.
    if (s.FieldNumber != field) return;
    game.board.SetBonusIconVisible(false);
    Cell& cell = s.Grid(column, row);
    cell.Value = CellCovered;
    cell.Changed = 1;

    // From here on this is the right click that flags the square, and it is
    // recorded as such: a reveal still pausing further out goes on without
    // the spade.
    s.LastButton = MouseButton::Right;
    PlayCue(game.funky, "highlite", CueWait::None);
    CycleMark(game, column, row);
    TestOutcome(game);
}

// A mine hit without the bonus: every unflagged mine is shown and every
// wrong flag taken away; the counters stay as they were.
void ShowLoss(GameContext& game) {
    GameState& s = game.state;
    PlayCue(game.funky, "Einschlag", CueWait::None);
    s.BonusState = Bonus::GameLost;
    for (int r = 1; r <= s.Rows; ++r)
        for (int c = 1; c <= s.Columns; ++c) {
            Cell& cell = s.Grid(c, r);
            if (cell.Mine != 0 && cell.Value != CellFlagged) {
                cell.Value = CellMineShown;
                cell.Changed = 1;
            } else if (cell.Mine == 0 && cell.Value == CellFlagged) {
                cell.Value = CellCovered;
                cell.Changed = 1;
            }
        }
    PaintSquaresInView(game);
}

}  // namespace

void HandleBoardClick(GameContext& game, MouseButton button, int x, int y) {
    GameState& s = game.state;
    s.LastButton = button;
    if (s.CellSize == 0) {
        game.funky.platform.messages.Beep();
        return;
    }
    const auto [column, row] = SquareAtPixel(s.CellSize, game.board.HorizontalPosition(),
                                             game.board.VerticalPosition(), x, y);
    if (!IsSquareInView(game, column, row) || !s.Grid.Contains(column, row)) {
        game.funky.platform.messages.Beep();
        return;
    }
    PlayCue(game.funky, "highlite", CueWait::None);

    if (button == MouseButton::Left) {
        Cell& cell = s.Grid(column, row);
        if (cell.Value == CellFlagged) {
            s.FlagCount -= 1;
            if (cell.Mine != 0) s.CorrectFlagCount -= 1;
            cell.Changed = 1;
        }
        const std::uint64_t field = s.FieldNumber;
        s.AbortReveal = 0;
        const std::int8_t result = RevealCell(game, column, row);
        s.AbortReveal = 0;
        // A field started during the reveal's pauses is not this click's.
        if (s.FieldNumber != field) return;
        if (result == RevealedMine) {
            if (s.BonusState == Bonus::Available) {
                UseMineBonus(game, column, row);
                return;
            }
            ShowLoss(game);
        }
    } else if (button == MouseButton::Right) {
        CycleMark(game, column, row);
    }
    TestOutcome(game);
}
