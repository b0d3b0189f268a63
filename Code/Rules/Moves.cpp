#include "Code/Rules/Moves.h"

#include "Code/Board/BoardPainting.h"
#include "Code/Board/BoardView.h"
#include "Code/Board/SquareGeometry.h"
#include "Code/Field/Cell.h"
#include "Code/Rules/AscendingGame.h"
#include "Code/Rules/Reveal.h"

namespace {

void Message(GameContext& game, const std::string& text) {
    game.funky.platform.messages.ShowMessage(text, Undecorated(text));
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
BoardOutcome TestOutcome(GameContext& game) {
    GameState& s = game.state;
    if (s.CorrectFlagCount == s.MineCount && s.FlagCount == s.CorrectFlagCount) {
        PlayCue(game.funky, "Hinweis", CueWait::None);
        s.Solved = 1;
        if (s.GameMode == PlayMode::Ascending) {
            StartNextLevel(game);
            return BoardOutcome::NextLevel;
        }
        Message(game, " * * *  Gelöst !  * * *");
        return BoardOutcome::Solved;
    }
    if (s.FlagCount == s.MineCount) {
        Message(game, "Da stimmen die Fahnen nicht !");
        return BoardOutcome::WrongFlags;
    }
    return BoardOutcome::None;
}

// The first mine hit of a field: the bonus is used up and the hit square is
// covered again, then flagged by the right button on the same square, with
// that move's own outcome test.
BoardOutcome UseMineBonus(GameContext& game, Square square) {
    GameState& s = game.state;
    const std::uint64_t field = s.FieldNumber;
    PlayCue(game.funky, "Einschlag", CueWait::None);
    s.BonusState = Bonus::Used;
    // The screen shows the square beside the box; a screen reader hears it.
    const std::string used = "Der Minenbonus ist verbraucht !";
    game.funky.platform.messages.ShowMessage(used, used + " Mine in Zeile " +
                                                       std::to_string(square.row) + ", Spalte " +
                                                       std::to_string(square.column));
    // The message box runs events of its own; a field started meanwhile no
    // longer holds the hit square.
    if (s.FieldNumber != field) return BoardOutcome::BonusUsed;
    game.board.SetBonusIconVisible(false);
    Cell& cell = s.Grid(square.column, square.row);
    cell.Value = CellCovered;
    cell.Changed = 1;

    // The right button flags the square, and the move is recorded as a
    // right click: a reveal still pausing further out goes on without the
    // spade.
    const BoardOutcome flagged = PlaySquare(game, MouseButton::Right, square).outcome;
    return flagged != BoardOutcome::None ? flagged : BoardOutcome::BonusUsed;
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

BoardMove PlaySquare(GameContext& game, MouseButton button, Square square) {
    GameState& s = game.state;
    s.LastButton = button;
    const auto [column, row] = square;
    const bool playable = s.CellSize != 0 && IsSquareInView(game, column, row) &&
                          BoardSquares(s).Contains(column, row);
    if (!playable) {
        game.funky.platform.messages.Beep();
        return {};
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
        int opened = 0;
        const std::int8_t result = RevealCell(game, column, row, &opened);
        s.AbortReveal = 0;
        // A field started during the reveal's pauses is not this move's.
        if (s.FieldNumber != field) return {};
        if (result == RevealedMine) {
            if (s.BonusState == Bonus::Available) return {UseMineBonus(game, square), opened};
            ShowLoss(game);
            const BoardOutcome after = TestOutcome(game);
            return {after != BoardOutcome::None ? after : BoardOutcome::Lost, opened};
        }
        return {TestOutcome(game), opened};
    }
    if (button == MouseButton::Right) CycleMark(game, column, row);
    return {TestOutcome(game), 0};
}

BoardMove HandleBoardClick(GameContext& game, MouseButton button, int x, int y,
                           const std::function<void(Square)>& at) {
    GameState& s = game.state;
    s.LastButton = button;
    if (s.CellSize == 0) {
        game.funky.platform.messages.Beep();
        return {};
    }
    const Square square = SquareAtPixel(s.CellSize, game.board.HorizontalPosition(),
                                        game.board.VerticalPosition(), x, y);
    if (at) at(square);
    return PlaySquare(game, button, square);
}
