/*
 * Carries out keys and clicks on a board surface, then tells the listener only what differs from
 * the last report. Cursor moves, jumps, questions, square keys and clicks hold a Running while
 * they work, so depth_ shows whether one is under way. Keys that arrive meanwhile wait in
 * waiting_, while clicks run at once, nested in the paused command. Report compares the surface
 * with the remembered field number, size, faces, scroll and cursor, and renews that memory before
 * it calls the listener.
 */
#include "Code/Board/BoardController.h"

#include <cstddef>
#include <utility>

// Counts the commands running, so that a scroll inside one is left to it.
class BoardController::Running {
public:
    // A count and not a flag, because a click can run inside a paused command: its end takes
    // depth_ from 2 to 1, and the outer command still counts as running.
    explicit Running(BoardController& controller) : controller_(controller) {
        ++controller_.depth_;
    }
    ~Running() { --controller_.depth_; }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    BoardController& controller_;
};

BoardController::BoardController(BoardSurface& surface, BoardListener& listener)
    : surface_(surface), listener_(listener) {}

bool BoardController::CursorOnField() const {
    return shown_ && FieldArea(surface_.Columns(), surface_.Rows()).Contains(cursor_);
}

bool BoardController::CursorInView() const {
    return CursorOnField() && surface_.View().Contains(cursor_);
}

// Faces are stored row by row, the order in which Report walks them: with 3 columns, square (2, 2)
// is index 4. An empty field leaves the list empty.
void BoardController::TakeFaces() {
    columns_ = surface_.Columns();
    rows_ = surface_.Rows();
    faces_.clear();
    if (columns_ <= 0 || rows_ <= 0) return;
    faces_.reserve(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
    for (int r = 1; r <= rows_; ++r)
        for (int c = 1; c <= columns_; ++c) faces_.push_back(surface_.Face({c, r}));
}

void BoardController::Report(BoardOutcome outcome, bool faces, BoardReport news) {
    BoardReport report = std::move(news);
    report.outcome = outcome;
    // The size is compared as well as the number, because faces_ can only be indexed with the size
    // it was taken at. A new field is told as a reset, without a list of squares.
    const bool newField = surface_.FieldNumber() != field_ || surface_.Columns() != columns_ ||
                          surface_.Rows() != rows_;
    if (newField) {
        report.reset = true;
        field_ = surface_.FieldNumber();
        TakeFaces();
        const SquareArea field = FieldArea(columns_, rows_);
        // The cursor stays as near as the new field allows: (10, 4) becomes (8, 4) on a field of 8
        // x 8.
        if (!field.Empty()) cursor_ = ClampToArea(cursor_, field);
    } else if (faces) {
        std::size_t i = 0;
        for (int r = 1; r <= rows_; ++r)
            for (int c = 1; c <= columns_; ++c, ++i) {
                const std::uint8_t face = surface_.Face({c, r});
                if (face == faces_[i]) continue;
                faces_[i] = face;
                report.squares.push_back({c, r});
            }
    }
    const ScrollPositions scroll = surface_.Scroll();
    if (scroll != scroll_) {
        report.scrolled = true;
        scroll_ = scroll;
    }
    if (cursor_ != toldCursor_ || shown_ != toldShown_) {
        report.cursor = true;
        toldCursor_ = cursor_;
        toldShown_ = shown_;
    }
    if (!report.Empty()) listener_.BoardChanged(report);
}

// A hidden cursor goes to the first square in view when its own is out of view; one already shown
// keeps its target and the view scrolls to it. An empty field leaves the cursor as it was.
void BoardController::ShowCursor(Square square) {
    const SquareArea field = FieldArea(surface_.Columns(), surface_.Rows());
    if (field.Empty()) return;
    Square to = ClampToArea(square, field);
    if (!shown_) {
        const SquareArea view = surface_.View();
        if (!view.Contains(to)) to = ClampToArea({view.firstColumn, view.firstRow}, field);
    }
    cursor_ = to;
    shown_ = true;
    surface_.ScrollToShow(to);
}

void BoardController::MoveCursor(CursorMove move) {
    // Taken before ShowCursor, since scrolling may call Scrolled: that returns while a command
    // runs, and the new position goes into this command's report.
    const Running running(*this);
    BoardReport news;
    news.cursorBack = !shown_;
    if (!shown_) {
        ShowCursor(cursor_);
    } else {
        const Square to =
            ::MoveCursor(cursor_, move, surface_.Columns(), surface_.Rows(), surface_.PageRows());
        // The move is already clamped, so an unchanged square means the edge: Left from column 1
        // gives 0, then 1 again. Home in column 1 counts too.
        if (to == cursor_ && CursorOnField()) {
            news.spoken = kEdgeText;
            surface_.AtEdge();
        }
        ShowCursor(to);
    }
    // On an empty field ShowCursor shows nothing, so no return of the cursor is told.
    news.cursorBack = news.cursorBack && shown_;
    Report(BoardOutcome::None, false, std::move(news));
}

// Returns true even if an empty field kept the cursor hidden, so that the calling command stops
// there as well.
bool BoardController::BringCursorBack() {
    if (shown_ && surface_.View().Contains(cursor_)) return false;
    ShowCursor(cursor_);
    BoardReport news;
    news.cursorBack = shown_;
    Report(BoardOutcome::None, false, std::move(news));
    return true;
}

void BoardController::Jump(CursorMove direction) {
    const Running running(*this);
    if (BringCursorBack()) return;
    const FaceGrid* faces = surface_.Faces();
    if (faces == nullptr) return;
    BoardReport news;
    if (const std::optional<Square> to = JumpTarget(*faces, cursor_, direction))
        ShowCursor(*to);
    else
        news.spoken = kNoneLeftText;
    Report(BoardOutcome::None, false, std::move(news));
}

void BoardController::Ask(BoardQuestion question) {
    const Running running(*this);
    if (BringCursorBack()) return;
    const FaceGrid* faces = surface_.Faces();
    BoardReport news;
    if (question == BoardQuestion::Position) {
        news.spoken = PositionText(cursor_);
    } else if (faces != nullptr) {
        switch (question) {
        case BoardQuestion::Neighbours:
            news.spoken = NeighboursText(*faces, cursor_);
            break;
        case BoardQuestion::Row:
            news.spoken = RowText(*faces, cursor_.row);
            break;
        case BoardQuestion::Column:
            news.spoken = ColumnText(*faces, cursor_.column);
            break;
        case BoardQuestion::Flags:
            news.spoken = FlagsText(*faces);
            break;
        // Answered above, since the position needs no faces.
        case BoardQuestion::Position:
            break;
        }
    }
    Report(BoardOutcome::None, false, std::move(news));
}

void BoardController::ActAtCursor(SquareKey key) {
    const Running running(*this);
    // A key never acts on a square the player cannot see.
    if (BringCursorBack()) return;
    // A copy, because a click during the pause of Act can move cursor_.
    const Square at = cursor_;
    const std::uint64_t field = surface_.FieldNumber();
    const BoardMove move = surface_.Act(key, at);
    BoardReport news;
    // A move whose field was replaced while it paused (a new field, a
    // load) acted on no square of the field there is now.
    if (surface_.FieldNumber() == field) news.acted = at;
    news.opened = move.opened;
    Report(move.outcome, true, std::move(news));
}

void BoardController::Key(const BoardCommand& command) {
    // runningWaiting_ is tested too: between two waiting keys no command runs, yet a key arriving
    // then must not overtake those still queued.
    if (Busy() || runningWaiting_) {
        waiting_.push_back({command, surface_.FieldNumber()});
        return;
    }
    RunKey(command);
    RunWaitingKeys();
}

void BoardController::RunKey(const BoardCommand& command) {
    if (command.move) MoveCursor(*command.move);
    if (command.square) ActAtCursor(*command.square);
    if (command.status) {
        BoardReport news;
        news.statusAsked = true;
        Report(BoardOutcome::None, false, std::move(news));
    }
    if (command.jump) Jump(*command.jump);
    if (command.question) Ask(*command.question);
}

void BoardController::RunWaitingKeys() {
    if (Busy() || runningWaiting_) return;
    runningWaiting_ = true;
    while (!waiting_.empty()) {
        // Copied before pop_front destroys the entry. The field number is compared only now, as an
        // earlier waiting key may have replaced the field: a key pressed on field 7 is dropped
        // once field 8 is there.
        const WaitingKey key = waiting_.front();
        waiting_.pop_front();
        if (key.field == surface_.FieldNumber()) RunKey(key.command);
    }
    runningWaiting_ = false;
}

// The inner block ends Running before RunWaitingKeys is called, which would otherwise find the
// controller busy and leave the keys waiting. For a click nested in a paused command the outer one
// still counts, so the keys wait for that.
void BoardController::Click(MouseButton button, BoardPixel pixel) {
    {
        const Running running(*this);
        BoardReport news;
        const std::uint64_t field = surface_.FieldNumber();
        const BoardMove move = surface_.Click(button, pixel, [this, &news](Square square) {
            cursor_ = ClampToArea(square, FieldArea(surface_.Columns(), surface_.Rows()));
            shown_ = false;
            news.acted = cursor_;
            // The frame goes before the move begins (a reveal may pause).
            Report(BoardOutcome::None, false);
        });
        if (surface_.FieldNumber() != field) news.acted.reset();
        news.opened = move.opened;
        Report(move.outcome, true, std::move(news));
    }
    RunWaitingKeys();
}

void BoardController::Scrolled() {
    if (Busy()) return;
    Report(BoardOutcome::None, false);
}

// Faces are compared here, so squares changed from outside are found even when the field number
// stayed the same.
void BoardController::NewField() { Report(BoardOutcome::None, true); }
