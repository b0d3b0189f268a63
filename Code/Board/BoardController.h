#pragma once
// One way for every move on a board, the main window's and the field
// editor's alike. The windows turn their events into the controller's
// square-level commands; the controller keeps the keyboard cursor (view
// state, never part of the field), carries the command out on the board,
// and tells its listener what changed. A key never becomes a pixel, and a
// click's pixel becomes a square once, in the board's own click.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "Code/Board/BoardCursor.h"
#include "Code/Board/BoardKeys.h"
#include "Code/Board/BoardReport.h"
#include "Code/Board/SpokenTexts.h"
#include "Code/Field/GameState.h"

// What the controller drives: a board's field, its view and its moves.
class BoardSurface {
public:
    virtual ~BoardSurface() = default;

    virtual int Columns() const = 0;
    virtual int Rows() const = 0;
    // Moves on with every new field.
    virtual std::uint64_t FieldNumber() const = 0;
    // A number for what the square shows; a change of it is a change of
    // the square's face.
    virtual std::uint8_t Face(Square square) const = 0;

    // The squares wholly in view, and how many rows a page moves.
    virtual SquareArea View() const = 0;
    virtual int PageRows() const = 0;
    // The scroll position, in whatever unit the view scrolls by.
    virtual ScrollPositions Scroll() const = 0;
    // Scrolls as little as possible to bring the square wholly into view.
    virtual void ScrollToShow(Square square) = 0;
    // A cursor move stopped at the field's edge.
    virtual void AtEdge() {}

    // The squares' faces as the board's spoken texts read them; none for a
    // board whose squares are not the game's (the field editor's), where
    // only the position is told and no jump goes anywhere.
    virtual const FaceGrid* Faces() const { return nullptr; }

    // The square-level move a key asks for at a square in view.
    virtual BoardMove Act(SquareKey key, Square square) = 0;
    // A mouse release at a pixel of the board: the board turns the pixel
    // into a square once, hands it to `at` before it moves, and moves.
    virtual BoardMove Click(MouseButton button, BoardPixel pixel,
                            const std::function<void(Square)>& at) = 0;
};

class BoardController {
public:
    // Nothing is read from the surface until the first command: the field
    // then on it is a new one, unless it is the empty field number 0.
    BoardController(BoardSurface& surface, BoardListener& listener);

    Square CursorSquare() const { return cursor_; }
    bool CursorShown() const { return shown_; }
    // Whether the cursor shows on a square of the field, and whether that
    // square is also in view.
    bool CursorOnField() const;
    bool CursorInView() const;
    // True while a command runs (a reveal's pause lets other commands run
    // inside it).
    bool Busy() const { return depth_ > 0; }

    // The commands. Each tells the listener what it changed, if anything.
    //
    // A cursor key: the first one (or one while the cursor is out of view)
    // only shows the cursor, on its square if that is in view, else on the
    // first square in view; then each moves it. The view follows. A move
    // that cannot go further says so (the edge).
    void MoveCursor(CursorMove move);
    // A jump in an arrow's direction to the next still covered square,
    // past opened and flagged ones; with none left that way the cursor
    // stays and says so. A hidden cursor, or one out of view, only shows.
    void Jump(CursorMove direction);
    // A question about the cursor's square: the answer is told in the
    // report. A hidden cursor, or one out of view, only shows.
    void Ask(BoardQuestion question);
    // Open or mark at the cursor. A hidden cursor, or one out of view, only
    // shows first.
    void ActAtCursor(SquareKey key);
    // A key of the board's key table: its cursor move, its square key, the
    // status asked for (told in the report, for the window to answer), its
    // jump or its question.
    // A key that comes while a command runs (in a reveal's pause) waits:
    // the keys are kept and carried out in the order they came once the
    // command has ended, each on the field it was pressed on; a key meant
    // for a field that has since been replaced (a new field, a load, the
    // next level) is dropped, so that no key acts on squares the player
    // has not seen.
    void Key(const BoardCommand& command);
    // How many keys wait.
    std::size_t KeysWaiting() const { return waiting_.size(); }
    // A mouse release: the cursor goes to the square under the pointer and
    // hides, then the board moves. A release during a reveal's pause runs
    // at once, inside the command that pauses.
    void Click(MouseButton button, BoardPixel pixel);
    // The view was scrolled from outside (a scroll bar, the wheel). Inside
    // a command, that command tells it.
    void Scrolled();
    // A field was started, or the field may have changed from outside: a
    // new field keeps the cursor as far as the field reaches.
    void NewField();

private:
    class Running;
    struct WaitingKey {
        BoardCommand command;
        std::uint64_t field;
    };
    void RunKey(const BoardCommand& command);
    // Carries out the keys that waited, once no command runs.
    void RunWaitingKeys();
    void ShowCursor(Square square);
    // Shows a hidden cursor, or one out of view, and tells so; false when
    // it was shown in view already.
    bool BringCursorBack();
    // Tells the listener what changed since the last report; squares only
    // when `faces` is set (a cursor move or a scroll changes none). `news`
    // carries what the command itself was (a square acted on, the cursor
    // brought back).
    void Report(BoardOutcome outcome, bool faces, BoardReport news = {});
    void TakeFaces();

    BoardSurface& surface_;
    BoardListener& listener_;
    Square cursor_{1, 1};
    bool shown_ = false;
    int depth_ = 0;
    std::deque<WaitingKey> waiting_;
    bool runningWaiting_ = false;

    // The board as last told.
    std::uint64_t field_ = 0;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::uint8_t> faces_;
    ScrollPositions scroll_;
    Square toldCursor_{1, 1};
    bool toldShown_ = false;
};
