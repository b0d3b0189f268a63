// The board controller: the keyboard cursor's rules on the main window's
// board and on the field editor's box alike, the square-level moves at the
// cursor, and the report of what each command changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenutzerFrm/Field/EditorOperations.h"
#include "BenutzerFrm/Field/EditorPainter.h"
#include "BenutzerFrm/Field/EditorSurface.h"
#include "Code/Board/BoardController.h"
#include "Code/Board/GameSurface.h"
#include "Code/Files/SavedGame.h"
#include "Code/Rules/Commands.h"
#include "Code/Rules/StartField.h"
#include "tests/support/CaseName.h"
#include "tests/support/FakeBoardHost.h"
#include "tests/support/GridCounts.h"
#include "tests/support/TempFolder.h"

namespace {

// Keeps a copy of each report in the order it came, so a test can look at the last one or at the
// whole sequence a command caused.
struct Recorder : BoardListener {
    std::vector<BoardReport> reports;
    void BoardChanged(const BoardReport& report) override { reports.push_back(report); }
    // The report of the last command, and forgets them all.
    BoardReport Last() {
        // The report is copied before the list is cleared. If nothing was reported, the result is
        // a default-built report, and a second call in a row gives just that.
        BoardReport last = reports.empty() ? BoardReport{} : reports.back();
        reports.clear();
        return last;
    }
};

// The field of the cursor tables, larger than the view both ways.
constexpr int kColumns = 60;
constexpr int kRows = 40;
// The view is far smaller than the field, so the cursor can leave it both ways, and a page is
// kViewRows = 8 rows.
constexpr int kViewColumns = 10;
constexpr int kViewRows = 8;

// A board under a controller, with its view scrolled by whole squares.
class Board {
public:
    virtual ~Board() = default;
    virtual BoardController& Controller() = 0;
    virtual Recorder& Heard() = 0;
    virtual SquareArea View() = 0;
    // Both boards set the offset from the field's top left corner, in whole squares, and do not
    // add to the old one: calling it twice with (4, 2) leaves the view where the first call put
    // it.
    virtual void ScrollBy(int columns, int rows) = 0;
    // The pixel at the centre of a square as a mouse would release there.
    virtual BoardPixel PixelOf(Square square) = 0;
    // Starts a new empty field of the given size.
    virtual void NewField(int columns, int rows) = 0;
};

// The main window's board: the game with a view of kViewColumns x
// kViewRows squares.
class GameBoard : public Board {
public:
    GameBoard() {
        // The view gets a fixed size of 10 x 24 = 240 by 8 x 24 = 192 pixels, whatever field is
        // started.
        t.board.fixedBoard = true;
        t.board.boardWidth = kViewColumns * 24;
        t.board.boardHeight = kViewRows * 24;
        // Starting a field by any route, be it SetField, a load or the next level, reaches the
        // controller through this hook. It holds a pointer to this object, so a GameBoard must
        // stay where it was built.
        t.board.onFieldStarted = [this] { controller.NewField(); };
    }
    BoardController& Controller() override { return controller; }
    Recorder& Heard() override { return heard; }
    SquareArea View() override { return surface.View(); }
    // Moves the fake board's scroll position directly and then tells the controller, which has no
    // other way here to learn of it.
    void ScrollBy(int columns, int rows) override {
        t.board.horizontal = columns;
        t.board.vertical = rows;
        controller.Scrolled();
    }
    BoardPixel PixelOf(Square square) override {
        // A mouse position on this board counts from the view's corner, so the scroll offsets go
        // into the calculation.
        return SquareCentre(24, t.board.horizontal, t.board.vertical, square);
    }
    void NewField(int columns, int rows) override {
        t.SetField(std::vector<std::string>(static_cast<std::size_t>(rows),
                                            std::string(static_cast<std::size_t>(columns), '.')));
    }

    // The order of these members matters: the surface is built from the game, and the controller
    // from the surface and the recorder, so each must stand below what it uses.
    TestGame t;
    GameSurface surface{t.game};
    Recorder heard;
    BoardController controller{surface, heard};
};

// The editor's box as the scroll box shows it: pixels, and room for
// kViewColumns x kViewRows whole squares with their outlines.
class FakeEditorView : public EditorView {
public:
    PixelScroll position;
    PixelScroll maximum;
    // The extra pixel makes room for the closing outline of the last square; the height has one as
    // well.
    int width = kViewColumns * kEditorSquarePixels + 1;
    int height = kViewRows * kEditorSquarePixels + 1;

    PixelScroll Position() const override { return position; }
    PixelScroll Maximum() const override { return maximum; }
    int ViewWidth() const override { return width; }
    int ViewHeight() const override { return height; }
    void ScrollTo(PixelScroll to) override {
        // Keeps the position between 0 and the maximum. The clamp needs a maximum that is not
        // negative, which EditorBoard::NewField ensures.
        position = {std::clamp(to.x, 0, maximum.x), std::clamp(to.y, 0, maximum.y)};
    }
};

class EditorBoard : public Board {
public:
    EditorBoard() {}
    BoardController& Controller() override { return controller; }
    Recorder& Heard() override { return heard; }
    SquareArea View() override { return surface.View(); }
    void ScrollBy(int columns, int rows) override {
        // Sets the position without the clamp of ScrollTo, so the offset asked for must lie within
        // the current field's reach.
        view.position = {columns * kEditorSquarePixels, rows * kEditorSquarePixels};
        controller.Scrolled();
    }
    BoardPixel PixelOf(Square square) override {
        // Pixels here count from the corner of the whole box, not of its visible part, so no
        // scroll offset is passed.
        return SquareCentre(kEditorSquarePixels, 0, 0, square);
    }
    void NewField(int columns, int rows) override {
        field.EditorColumns = columns;
        field.EditorRows = rows;
        field.EditorMines = 0;
        // The grid is made only after size and mine count are set, with 0 mines for an empty
        // field. The scroll maximum follows from the new size, and the old position is then
        // clamped to it. The controller is told last, so that it finds field and view already in
        // agreement.
        RegenerateEditorGrid(field, t.funky);
        view.maximum = {std::max(EditorBoxWidth(field) - view.width, 0),
                        std::max(EditorBoxHeight(field) - view.height, 0)};
        view.ScrollTo(view.position);
        controller.NewField();
    }

    TestGame t;
    EditorField field;
    FakeEditorView view;
    EditorSurface surface{field, view};
    Recorder heard;
    BoardController controller{surface, heard};
};

enum class Kind { Game, Editor };

// Gives a board with the empty 60 x 40 field and a hidden cursor. The reports of starting that
// field are dropped, so a test hears only what it causes itself.
std::unique_ptr<Board> MakeBoard(Kind kind) {
    std::unique_ptr<Board> board;
    if (kind == Kind::Game)
        board = std::make_unique<GameBoard>();
    else
        board = std::make_unique<EditorBoard>();
    board->NewField(kColumns, kRows);
    board->Heard().reports.clear();
    return board;
}

// Shows the cursor and walks it to the square with the keys.
void CursorTo(BoardController& controller, Square square) {
    // The first key on a hidden cursor only shows it, so one key is spent on that. From the
    // field's start it then takes column - 1 steps right and row - 1 steps down: {7, 9} needs 6
    // and 8.
    if (!controller.CursorShown()) controller.MoveCursor(CursorMove::Left);
    controller.MoveCursor(CursorMove::FieldStart);
    for (int c = 1; c < square.column; ++c) controller.MoveCursor(CursorMove::Right);
    for (int r = 1; r < square.row; ++r) controller.MoveCursor(CursorMove::Down);
    // A failed ASSERT leaves only this helper, not the test that called it, so the test's own
    // checks still run.
    ASSERT_EQ(controller.CursorSquare(), square);
}

// The name becomes the last part of the test's name, where GoogleTest accepts only letters, digits
// and underscores.
std::string KindName(Kind kind) { return kind == Kind::Game ? "Board" : "Editor"; }

class Cursor : public testing::TestWithParam<Kind> {};

// Runs each TEST_P of Cursor twice, once per kind of board, so a rule tested there has to hold for
// both.
INSTANTIATE_TEST_SUITE_P(BothBoards, Cursor, testing::Values(Kind::Game, Kind::Editor),
                         [](const testing::TestParamInfo<Kind>& p) { return KindName(p.param); });

TEST_P(Cursor, MovesAndStopsAtTheEdges) {
    struct Case {
        const char* name;
        Square from;
        CursorMove move;
        Square to;
    };
    // Squares are given as column, then row. A page is 8 rows: down from row 2 leads to 10, up
    // from 35 to 27. Where a whole page does not fit, the cursor stops at the edge: row 2 - 8 = -6
    // becomes 1, and 39 + 8 = 47 becomes 40.
    const Case cases[] = {
        {"right", {5, 5}, CursorMove::Right, {6, 5}},
        {"left", {5, 5}, CursorMove::Left, {4, 5}},
        {"up", {5, 5}, CursorMove::Up, {5, 4}},
        {"down", {5, 5}, CursorMove::Down, {5, 6}},
        {"left edge", {1, 5}, CursorMove::Left, {1, 5}},
        {"right edge", {kColumns, 5}, CursorMove::Right, {kColumns, 5}},
        {"top edge", {5, 1}, CursorMove::Up, {5, 1}},
        {"bottom edge", {5, kRows}, CursorMove::Down, {5, kRows}},
        {"home", {7, 9}, CursorMove::RowStart, {1, 9}},
        {"end", {7, 9}, CursorMove::RowEnd, {kColumns, 9}},
        {"ctrl+home", {7, 9}, CursorMove::FieldStart, {1, 1}},
        {"ctrl+end", {7, 9}, CursorMove::FieldEnd, {kColumns, kRows}},
        {"page down", {7, 2}, CursorMove::PageDown, {7, 2 + kViewRows}},
        {"page up", {7, 35}, CursorMove::PageUp, {7, 35 - kViewRows}},
        {"page up at the top", {7, 2}, CursorMove::PageUp, {7, 1}},
        {"page down at the bottom", {7, kRows - 1}, CursorMove::PageDown, {7, kRows}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh board for each case keeps the cursor and scroll position of one case out of the
        // next.
        const auto board = MakeBoard(GetParam());
        BoardController& controller = board->Controller();
        CursorTo(controller, c.from);
        // The walk to the starting square makes reports of its own, which must not be taken for
        // the move's.
        board->Heard().reports.clear();
        controller.MoveCursor(c.move);
        EXPECT_EQ(controller.CursorSquare(), c.to);
        EXPECT_TRUE(controller.CursorShown());
        // Wherever it went, the view followed.
        EXPECT_TRUE(board->View().Contains(c.to));
        const BoardReport report = board->Heard().Last();
        // In the four edge cases the cursor stays where it is, and then no cursor change may be
        // reported.
        EXPECT_EQ(report.cursor, c.from != c.to);
        EXPECT_TRUE(report.squares.empty());
    }
}

TEST_P(Cursor, FirstKeyOnlyShowsItOnTheFirstSquareInView) {
    const auto board = MakeBoard(GetParam());
    BoardController& controller = board->Controller();
    board->ScrollBy(5, 3);
    ASSERT_FALSE(controller.CursorShown());
    controller.MoveCursor(CursorMove::Down);
    EXPECT_TRUE(controller.CursorShown());
    // With 5 columns and 3 rows scrolled away, the first square in view is (5 + 1, 3 + 1). The
    // Down key was used up by showing the cursor, so the row is 4 and not 5.
    EXPECT_EQ(controller.CursorSquare(), (Square{6, 4}));
    const BoardReport shown = board->Heard().Last();
    EXPECT_TRUE(shown.cursor);
    EXPECT_TRUE(shown.cursorBack);
    EXPECT_FALSE(shown.acted);
    // The board's view stays; the editor's scroll box brings a square in
    // with a pixel to spare around it, as it always has.
    if (GetParam() == Kind::Game) {
        EXPECT_FALSE(shown.scrolled);
    }
    // Now that the cursor is shown, the same key really moves it, and the report no longer says
    // that it came back.
    controller.MoveCursor(CursorMove::Down);
    EXPECT_EQ(controller.CursorSquare(), (Square{6, 5}));
    EXPECT_FALSE(board->Heard().Last().cursorBack);
}

TEST_P(Cursor, KeyOnACursorOutOfViewBringsItBackFirst) {
    const auto board = MakeBoard(GetParam());
    BoardController& controller = board->Controller();
    CursorTo(controller, {3, 3});
    // The view now shows columns 21 to 30, so the cursor in column 3 is off its left side while
    // still counting as shown.
    board->ScrollBy(20, 0);
    ASSERT_FALSE(board->View().Contains({3, 3}));
    board->Heard().reports.clear();
    // The key is spent on bringing the cursor back into view: the square is not marked, so the
    // report names neither a changed nor an acted square.
    controller.ActAtCursor(SquareKey::Mark);
    EXPECT_EQ(controller.CursorSquare(), (Square{3, 3}));
    EXPECT_TRUE(board->View().Contains({3, 3}));
    const BoardReport back = board->Heard().Last();
    EXPECT_TRUE(back.scrolled);
    EXPECT_TRUE(back.squares.empty());  // it only came back
    EXPECT_TRUE(back.cursorBack);
    EXPECT_FALSE(back.acted);
    // A move key does the same: the cursor shows where it is.
    board->ScrollBy(20, 0);
    controller.MoveCursor(CursorMove::Right);
    // The move key is also carried out, unlike the Mark key above: the cursor goes from column 3
    // to 4, and the view follows it there.
    EXPECT_EQ(controller.CursorSquare(), (Square{4, 3}));
    EXPECT_TRUE(board->View().Contains({4, 3}));
}

TEST_P(Cursor, ClickMovesAndHidesItAndTheNextKeyShowsItThere) {
    const auto board = MakeBoard(GetParam());
    BoardController& controller = board->Controller();
    CursorTo(controller, {2, 2});
    board->Heard().reports.clear();
    // Square (9, 7) lies inside the 10 x 8 view, so the click needs no scrolling.
    controller.Click(MouseButton::Middle, board->PixelOf({9, 7}));
    EXPECT_EQ(controller.CursorSquare(), (Square{9, 7}));
    EXPECT_FALSE(controller.CursorShown());
    // The cursor's report comes before the move is made.
    ASSERT_FALSE(board->Heard().reports.empty());
    EXPECT_TRUE(board->Heard().reports.front().cursor);
    EXPECT_TRUE(board->Heard().reports.front().squares.empty());
    // The move's report names the square clicked.
    EXPECT_EQ(board->Heard().reports.back().acted, (Square{9, 7}));
    // The click has hidden the cursor, so this key shows it on the clicked square and does not
    // step to column 8.
    controller.MoveCursor(CursorMove::Left);
    EXPECT_EQ(controller.CursorSquare(), (Square{9, 7}));
    EXPECT_TRUE(controller.CursorShown());
    EXPECT_TRUE(board->Heard().Last().cursorBack);
}

TEST_P(Cursor, NewFieldKeepsItAsFarAsTheFieldReaches) {
    const auto board = MakeBoard(GetParam());
    BoardController& controller = board->Controller();
    CursorTo(controller, {30, 25});
    // The cursor at (30, 25) lies outside the new field, so each coordinate is cut to the field's
    // size, which gives its last square.
    board->NewField(10, 8);
    EXPECT_EQ(controller.CursorSquare(), (Square{10, 8}));
    EXPECT_TRUE(controller.CursorShown());
    EXPECT_TRUE(board->Heard().Last().reset);
    // A larger field keeps the square as it is.
    board->NewField(kColumns, kRows);
    // The cursor does not return to (30, 25): once cut to a smaller field, the earlier square is
    // forgotten.
    EXPECT_EQ(controller.CursorSquare(), (Square{10, 8}));
    // A hidden cursor stays hidden.
    controller.Click(MouseButton::Middle, board->PixelOf({3, 3}));
    // The clamp works on a hidden cursor too: (3, 3) becomes (2, 2) without the cursor being
    // shown.
    board->NewField(2, 2);
    EXPECT_EQ(controller.CursorSquare(), (Square{2, 2}));
    EXPECT_FALSE(controller.CursorShown());
}

TEST_P(Cursor, ScrollFromOutsideReportsNoSquare) {
    const auto board = MakeBoard(GetParam());
    board->ScrollBy(4, 2);
    const BoardReport report = board->Heard().Last();
    EXPECT_TRUE(report.scrolled);
    EXPECT_FALSE(report.reset);
    EXPECT_FALSE(report.cursor);
    EXPECT_TRUE(report.squares.empty());
    // The same position again is no news.
    board->ScrollBy(4, 2);
    // Last() emptied the list after the first scroll, so any entry found here would come from the
    // repeated one.
    EXPECT_TRUE(board->Heard().reports.empty());
}

// ---- The game's moves at the cursor, and their reports ------------------

// A game of a few squares whose view shows them all.
struct SmallGame {
    explicit SmallGame(const std::vector<std::string>& picture) {
        // The view holds 20 x 20 squares, so pictures up to that size are wholly in view and
        // walking the cursor scrolls nothing.
        board.t.board.boardWidth = 24 * 20;
        board.t.board.boardHeight = 24 * 20;
        board.t.SetField(picture);
        board.heard.reports.clear();
        board.t.platform.messages.clear();
    }
    // Returns only the last report of the key. A test that needs the whole sequence has to walk
    // the cursor and press the key itself, as the next-level test does.
    BoardReport At(Square square, SquareKey key) {
        CursorTo(board.controller, square);
        board.heard.reports.clear();
        board.controller.ActAtCursor(key);
        return board.heard.Last();
    }
    GameBoard board;
};

TEST(BoardReport, TellsTheSquaresEachMoveChanged) {
    struct Case {
        const char* name;
        std::vector<std::string> field;
        Square at;
        SquareKey key;
        std::vector<Square> squares;
        BoardOutcome outcome;
    };
    using O = BoardOutcome;
    using K = SquareKey;
    // Each string is a row and each character a column, with * a mine, F a flag on a safe square
    // and 1 an opened square. So the flag in "*.F" is at {3, 1}.
    const std::vector<std::string> oneMine{"*..", "...", "..."};
    const std::vector<std::string> twoMines{"*..", "...", "..*"};
    const std::vector<std::string> safeFlag{"*.F", "...", "..."};
    const std::vector<std::string> safeFlagTwoMines{"*.F", "...", "..*"};
    // A mine without mined neighbours would open them as well.
    const std::vector<std::string> twoMinesSideBySide{"**.", "...", "..."};
    // The number of mines decides the outcome of a flag. With two mines a single flag leaves the
    // game open, so the outcome is None. With one mine, flagging it solves the game. The
    // wrong-flags case starts with one flag on a safe square and adds a second, so there are as
    // many flags as mines but none on a mine.
    const Case cases[] = {
        {"an opened count", oneMine, {2, 1}, K::Open, {{2, 1}}, O::None},
        {"a flag", twoMines, {2, 2}, K::Mark, {{2, 2}}, O::None},
        {"a question mark", safeFlag, {3, 1}, K::Mark, {{3, 1}}, O::None},
        {"an opened square left alone", {"*1.", "...", "..."}, {2, 1}, K::Mark, {}, O::None},
        {"the bonus flags the mine", twoMinesSideBySide, {1, 1}, K::Open, {{1, 1}}, O::BonusUsed},
        {"solved by the last flag", oneMine, {1, 1}, K::Mark, {{1, 1}}, O::Solved},
        {"wrong flags", safeFlagTwoMines, {2, 2}, K::Mark, {{2, 2}}, O::WrongFlags},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmallGame game(c.field);
        const BoardReport report = game.At(c.at, c.key);
        EXPECT_EQ(report.squares, c.squares);
        EXPECT_EQ(report.outcome, c.outcome);
        EXPECT_FALSE(report.reset);
    }
}

TEST(BoardReport, FloodTellsEveryOpenedSquareAlsoOutOfView) {
    GameBoard board;
    std::vector<std::string> picture(30, std::string(30, '.'));
    picture[29][29] = '*';
    board.t.board.boardWidth = 24 * kViewColumns;
    board.t.board.boardHeight = 24 * kViewRows;
    board.t.SetField(picture);
    board.heard.reports.clear();
    board.controller.MoveCursor(CursorMove::Left);  // shows the cursor on (1, 1)
    board.controller.ActAtCursor(SquareKey::Open);
    const BoardReport report = board.heard.Last();
    // Of the 900 squares all but the mine at (30, 30) are opened, which makes 899. In row order
    // the last of them is therefore (29, 30), far outside the 10 x 8 view.
    EXPECT_EQ(report.squares.size(), 30u * 30u - 1u);
    // Row by row, out of view too.
    EXPECT_EQ(report.squares.front(), (Square{1, 1}));
    EXPECT_EQ(report.squares.back(), (Square{29, 30}));
    EXPECT_FALSE(board.surface.View().Contains(report.squares.back()));
    EXPECT_FALSE(report.scrolled);
}

// An animated flood tells every square it opens as it goes, the spade and
// then the face, with the pause between the two, in the order the reveal
// opens them; the move's own report follows with every square it changed
// and the outcome. One listener hears it all, as the window does.
TEST(BoardReport, AnimatedFloodTellsSpadeAndFaceOfEachSquareThenTheOutcome) {
    TestGame t;
    t.board.fixedBoard = true;
    t.board.boardWidth = 24 * 10;
    t.board.boardHeight = 24 * 10;
    // The mine flagged already: the counters solve the field at the end.
    t.SetField({"X..", "..."});
    ASSERT_GT(t.state.RevealPause, 0);
    GameSurface surface{t.game};
    BoardController controller{surface, t.board};
    CursorTo(controller, {3, 2});
    std::vector<std::string> told;
    t.board.onReport = [&](const BoardReport& report) {
        std::string line = std::to_string(t.platform.waits.size()) + ":";
        if (report.floodFrom)
            line += " flood from " + std::to_string(report.floodFrom->column) + "," +
                    std::to_string(report.floodFrom->row);
        else if (report.live)
            line += report.spadeOver ? " spade" : " face";
        for (const Square& square : report.squares)
            line += " " + std::to_string(square.column) + "," + std::to_string(square.row);
        if (report.outcome == BoardOutcome::Solved) line += " solved";
        if (!report.live) line += " opened " + std::to_string(report.opened);
        told.push_back(line);
    };
    controller.ActAtCursor(SquareKey::Open);
    // (3, 2) opens its neighbours in scan order: (2, 1) shows a 1, (3, 1)
    // is empty and opens (2, 2); (1, 2) is nobody's covered neighbour. The
    // flood's start is told as soon as its first square shows its face.
    const std::vector<std::string> expected = {
        "0: spade 3,2",      "1: face 3,2",
        "1: flood from 3,2", "1: spade 2,1",
        "2: face 2,1",       "2: spade 3,1",
        "3: face 3,1",       "3: spade 2,2",
        "4: face 2,2",       "4: 2,1 3,1 2,2 3,2 solved opened 4"};
    EXPECT_EQ(told, expected);
    EXPECT_EQ(t.platform.waits.size(), 4u);
    EXPECT_EQ(t.state.Grid(1, 2).Value, CellCovered);
}

// ---- Keys and counts while a reveal pauses -----------------------------

// A flood from the top left corner of this field opens the first two
// columns, eight squares; the mines of the third column stop it, and the
// three columns beyond are a second area of twelve squares.
const std::vector<std::string> kWalledField{"..*...", "..*...", "..*...", "..*..."};

// The game with an animated reveal (the fake's pauses run work queued for
// them), its controller, and a line for each report the window hears.
struct PausingGame {
    explicit PausingGame(const std::vector<std::string>& field = kWalledField) {
        t.board.fixedBoard = true;
        t.board.boardWidth = 24 * 10;
        t.board.boardHeight = 24 * 10;
        t.SetField(field);
        t.board.onReport = [this](const BoardReport& report) {
            std::string line;
            if (report.floodFrom) line += "flood from " + Place(*report.floodFrom);
            if (report.live) return lines.push_back(line), void();
            if (report.reset) line += "reset";
            if (report.acted) line += "acted " + Place(*report.acted);
            if (report.opened != 0) line += " opened " + std::to_string(report.opened);
            if (report.cursor) line += "cursor " + Place(controller.CursorSquare());
            if (report.statusAsked) line += "status";
            lines.push_back(line);
        };
    }
    static std::string Place(Square square) {
        return std::to_string(square.column) + "," + std::to_string(square.row);
    }
    // The lines told, without the live reports' empty ones.
    std::vector<std::string> Told() const {
        std::vector<std::string> told;
        for (const std::string& line : lines)
            if (!line.empty()) told.push_back(line);
        return told;
    }
    // Runs `work` in the reveal's pause before its second square.
    void InSecondPause(std::function<void()> work) {
        t.platform.duringWaits.push_back({});
        t.platform.duringWaits.push_back(std::move(work));
    }
    Square Cursor() const { return controller.CursorSquare(); }

    TestGame t;
    GameSurface surface{t.game};
    BoardController controller{surface, t.board};
    std::vector<std::string> lines;
};

const BoardCommand kRight{CursorMove::Right, {}};
const BoardCommand kDown{CursorMove::Down, {}};
const BoardCommand kOpen{{}, SquareKey::Open};
const BoardCommand kMark{{}, SquareKey::Mark};
const BoardCommand kStatus{{}, {}, true};

// Keys that come while a reveal pauses wait: they act once it has ended,
// in the order they came, and the status is told in its turn.
TEST(BoardKeys, KeysDuringARevealWaitAndActAfterItInOrder) {
    PausingGame game;
    ASSERT_GT(game.t.state.RevealPause, 0);
    CursorTo(game.controller, {1, 1});
    game.lines.clear();
    std::size_t waitingThen = 0;
    Square cursorThen{};
    int coveredThen = 0;
    game.InSecondPause([&] {
        for (const BoardCommand& key : {kRight, kRight, kMark, kStatus, kDown, kRight, kOpen})
            game.controller.Key(key);
        waitingThen = game.controller.KeysWaiting();
        cursorThen = game.Cursor();
        coveredThen = CoveredSquares(game.t.state.Grid);
    });
    game.controller.Key(kOpen);
    EXPECT_EQ(waitingThen, 7u);
    EXPECT_EQ(cursorThen, (Square{1, 1}));
    EXPECT_EQ(coveredThen, 24 - 2);  // the first square, and the second under the spade
    EXPECT_EQ(game.controller.KeysWaiting(), 0u);
    EXPECT_EQ(game.t.state.Grid(3, 1).Value, CellFlagged);
    EXPECT_EQ(game.t.state.Grid(4, 2).Value, 3);
    const std::vector<std::string> expected = {
        "flood from 1,1", "acted 1,1 opened 8", "cursor 2,1", "cursor 3,1",        "acted 3,1",
        "status",         "cursor 3,2",         "cursor 4,2", "acted 4,2 opened 1"};
    EXPECT_EQ(game.Told(), expected);
}

// A key meant for a field that was replaced while it waited (here "&Neu"
// in the same pause) is dropped: the new field is untouched and the
// cursor stays.
TEST(BoardKeys, KeysWaitingForAReplacedFieldAreDropped) {
    PausingGame game;
    CursorTo(game.controller, {1, 1});
    const std::uint64_t field = game.t.state.FieldNumber;
    game.InSecondPause([&] {
        game.controller.Key(kRight);
        game.controller.Key(kOpen);
        NewGame(game.t.game);
        game.controller.Key(kMark);  // on the new field: it waits, and acts
    });
    game.lines.clear();
    game.controller.Key(kOpen);
    EXPECT_NE(game.t.state.FieldNumber, field);
    EXPECT_EQ(game.controller.KeysWaiting(), 0u);
    // The stopped move tells the new field, and no square of it as acted
    // on; the key pressed on the new field acts there.
    const std::vector<std::string> expected = {"flood from 1,1", "reset", "acted 1,1"};
    EXPECT_EQ(game.Told(), expected);
    EXPECT_EQ(game.Cursor(), (Square{1, 1}));
    EXPECT_EQ(CoveredSquares(game.t.state.Grid), 24 - 1);
    EXPECT_EQ(game.t.state.Grid(1, 1).Value, CellFlagged);
}

// Each reveal counts the squares it opened itself: a click in a flood's
// pause opens the second area inside it, and neither move's count takes
// the other's squares.
TEST(BoardReport, EachMoveCountsTheSquaresItsOwnRevealOpened) {
    PausingGame game;
    CursorTo(game.controller, {1, 1});
    game.lines.clear();
    const auto clickSecondArea = [&] {
        game.controller.Click(MouseButton::Left, SquareCentre(24, 0, 0, {6, 1}));
    };
    game.InSecondPause(clickSecondArea);
    game.controller.Key(kOpen);
    EXPECT_EQ(OpenedSquares(game.t.state.Grid), 8 + 12);
    const std::vector<std::string> expected = {"flood from 1,1", "cursor 6,1", "flood from 6,1",
                                               "acted 6,1 opened 12", "acted 1,1 opened 8"};
    EXPECT_EQ(game.Told(), expected);
}

// A flood's start is told once, from the square opened, and only for a
// flood: a count, an empty square with nothing left to open around it,
// and a mine (the bonus's news) tell none.
TEST(BoardReport, OnlyAFloodTellsItsStart) {
    struct Case {
        const char* name;
        std::vector<std::string> field;
        Square at;
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {"a flood", kWalledField, {1, 1}, {"flood from 1,1", "acted 1,1 opened 8"}},
        {"a count", kWalledField, {2, 1}, {"acted 2,1 opened 1"}},
        {"nothing left to open", {"000", "0.0", "000"}, {2, 2}, {"acted 2,2 opened 1"}},
        {"a mine without mined neighbours", {"*..", "...", "..*"}, {1, 1}, {"acted 1,1 opened 4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PausingGame game(c.field);
        CursorTo(game.controller, c.at);
        game.lines.clear();
        game.controller.Key(kOpen);
        EXPECT_EQ(game.Told(), c.told);
    }
}

TEST(BoardReport, LossShowsEveryMineAndTakesWrongFlags) {
    SmallGame game({"**F", "...", "*.*"});
    // With the bonus already used, opening a mine loses the game; otherwise it would be flagged,
    // as in the table above.
    game.board.t.state.BonusState = Bonus::Used;
    const BoardReport report = game.At({1, 1}, SquareKey::Open);
    EXPECT_EQ(report.outcome, BoardOutcome::Lost);
    EXPECT_FALSE(report.reset);
    // The hit mine, the other mines, and the flag on a safe square.
    EXPECT_EQ(report.squares, (std::vector<Square>{{1, 1}, {2, 1}, {3, 1}, {1, 3}, {3, 3}}));
}

TEST(BoardReport, NewFieldAndLoadAreResets) {
    TempFolder folder;
    SmallGame game({"*..", "...", "..."});
    // Points the save at the temporary folder, so the test reads back its own file and leaves no
    // other behind.
    game.board.t.funky.SaveFolder = folder.Folder();
    game.board.t.state.GameMode = PlayMode::Ascending;
    SaveGame(game.board.t.game);
    game.board.heard.reports.clear();

    // The size differs from the saved 3 x 3 field, so the column count checked after the load
    // shows that the saved field is back.
    game.board.NewField(5, 4);
    BoardReport report = game.board.heard.Last();
    EXPECT_TRUE(report.reset);
    EXPECT_TRUE(report.squares.empty());

    LoadGame(game.board.t.game);
    report = game.board.heard.Last();
    EXPECT_TRUE(report.reset);
    EXPECT_EQ(game.board.t.state.Columns, 3);
    EXPECT_TRUE(report.squares.empty());
}

TEST(BoardReport, NextLevelIsAResetWithItsOutcome) {
    SmallGame game({"*.", ".."});
    // Flagging the only mine solves the field. In this mode that leads on to a new one, so the
    // outcome is NextLevel and not Solved.
    game.board.t.state.GameMode = PlayMode::Ascending;
    CursorTo(game.board.controller, {1, 1});
    game.board.heard.reports.clear();
    game.board.controller.ActAtCursor(SquareKey::Mark);
    // The new field is told as it starts, the outcome when the move ends.
    const std::vector<BoardReport>& reports = game.board.heard.reports;
    // The count is asserted first because the checks below index the list.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_TRUE(reports[0].reset);
    EXPECT_EQ(reports[1].outcome, BoardOutcome::NextLevel);
    EXPECT_FALSE(reports[1].reset);
}

TEST(BoardReport, KeyOnAHiddenCursorOnlyShowsIt) {
    SmallGame game({"*..", "...", "..."});
    // The first square in view is (1, 1), which holds the mine. Had the key opened it, the square
    // would no longer be covered.
    game.board.controller.ActAtCursor(SquareKey::Open);
    const BoardReport report = game.board.heard.Last();
    EXPECT_TRUE(report.cursor);
    EXPECT_TRUE(report.squares.empty());
    EXPECT_EQ(game.board.t.state.Grid(1, 1).Value, CellCovered);
    EXPECT_TRUE(game.board.t.platform.sounds.empty());
}

TEST(BoardReport, EditorToggleTellsTheSquare) {
    EditorBoard board;
    board.NewField(5, 5);
    board.heard.reports.clear();
    CursorTo(board.controller, {2, 3});
    // The test expects the mine to flip from whatever was there, so it does not depend on how the
    // grid was filled.
    const bool before = board.field.EditorGrid(2, 3).Mine != 0;
    board.controller.ActAtCursor(SquareKey::Open);
    EXPECT_EQ(board.field.EditorGrid(2, 3).Mine != 0, !before);
    const BoardReport toggled = board.heard.Last();
    EXPECT_EQ(toggled.squares, (std::vector<Square>{{2, 3}}));
    EXPECT_EQ(toggled.acted, (Square{2, 3}));
    // A click on the box's last pixel line, outside the squares, changes none.
    board.controller.Click(MouseButton::Left, {5 * kEditorSquarePixels, 8});
    EXPECT_TRUE(board.heard.Last().squares.empty());
}

// ---- Jumps, questions and the edge -----------------------------------------

// What each of the board's new keys has it say, on a small game in view:
// the cursor starts at the square given, shown.
TEST(BoardReport, KeysSayWhatTheyAreAskedInTheBoardsWords) {
    const std::vector<std::string> field{
        ".1F.",
        "*2.0",
        "1F0.",
    };
    const struct {
        const char* name;
        Square from;
        BoardCommand command;
        const char* spoken;
        Square after;
    } cases[] = {
        {"position",
         {3, 2},
         {{}, {}, false, {}, BoardQuestion::Position},
         "Zeile 2, Spalte 3",
         {3, 2}},
        {"neighbours",
         {1, 1},
         {{}, {}, false, {}, BoardQuestion::Neighbours},
         "1 verdeckt: rechts 1, unten rechts 2, unten verdeckt",
         {1, 1}},
        {"row",
         {2, 3},
         {{}, {}, false, {}, BoardQuestion::Row},
         "Zeile 3: 1 verdeckt, 1 Fahne",
         {2, 3}},
        {"column",
         {2, 3},
         {{}, {}, false, {}, BoardQuestion::Column},
         "Spalte 2: 0 verdeckt, 1 Fahne",
         {2, 3}},
        {"flags",
         {1, 1},
         {{}, {}, false, {}, BoardQuestion::Flags},
         "2 Fahnen: Zeile 1, Spalte 3; Zeile 3, Spalte 2",
         {1, 1}},
        {"jump past a flag", {2, 1}, {{}, {}, false, CursorMove::Right}, "", {4, 1}},
        {"jump down", {4, 1}, {{}, {}, false, CursorMove::Down}, "", {4, 3}},
        {"jump up past two", {1, 3}, {{}, {}, false, CursorMove::Up}, "", {1, 2}},
        {"jump left with none left",
         {4, 3},
         {{}, {}, false, CursorMove::Left},
         "kein verdecktes Feld mehr",
         {4, 3}},
        {"edge left", {1, 2}, {CursorMove::Left}, "Rand", {1, 2}},
        {"edge up", {3, 1}, {CursorMove::Up}, "Rand", {3, 1}},
        {"edge at the row's end", {4, 2}, {CursorMove::RowEnd}, "Rand", {4, 2}},
        {"edge at the field's end", {4, 3}, {CursorMove::FieldEnd}, "Rand", {4, 3}},
        {"a move is no edge", {2, 2}, {CursorMove::Right}, "", {3, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SmallGame game(field);
        CursorTo(game.board.controller, c.from);
        game.board.heard.reports.clear();
        game.board.controller.Key(c.command);
        ASSERT_EQ(game.board.heard.reports.size(), 1u);
        const BoardReport report = game.board.heard.Last();
        EXPECT_EQ(report.spoken, c.spoken);
        EXPECT_EQ(game.board.controller.CursorSquare(), c.after);
        EXPECT_EQ(report.cursor, c.after != c.from);
        EXPECT_TRUE(report.squares.empty());
        EXPECT_FALSE(report.acted);
    }
}

// On a hidden cursor a question or a jump only brings it back, as any key.
TEST(BoardReport, QuestionOrJumpOnAHiddenCursorOnlyShowsIt) {
    for (const BoardCommand& command : {BoardCommand{{}, {}, false, {}, BoardQuestion::Neighbours},
                                        BoardCommand{{}, {}, false, CursorMove::Right}})
    {
        SmallGame game({"...", "...", "..."});
        game.board.controller.Key(command);
        const BoardReport report = game.board.heard.Last();
        EXPECT_TRUE(report.cursorBack);
        EXPECT_TRUE(report.spoken.empty());
        EXPECT_EQ(game.board.controller.CursorSquare(), (Square{1, 1}));
    }
}

// The editor's box tells the position; its squares are no game's, so the
// other questions and the jumps say nothing and move nothing.
TEST(BoardReport, EditorTellsThePositionOnly) {
    EditorBoard board;
    board.NewField(5, 5);
    CursorTo(board.controller, {2, 3});
    board.heard.reports.clear();
    board.controller.Key({{}, {}, false, {}, BoardQuestion::Position});
    EXPECT_EQ(board.heard.Last().spoken, "Zeile 3, Spalte 2");
    board.controller.Key({{}, {}, false, {}, BoardQuestion::Row});
    board.controller.Key({{}, {}, false, CursorMove::Right});
    EXPECT_TRUE(board.heard.reports.empty());
    EXPECT_EQ(board.controller.CursorSquare(), (Square{2, 3}));
    board.controller.Key({CursorMove::FieldStart});
    board.controller.Key({CursorMove::Up});
    EXPECT_EQ(board.heard.Last().spoken, "Rand");
}

// ---- The sounds per outcome ------------------------------------------------

// The cues played, by name.
std::vector<std::string> CuesPlayed(const TestGame& t) {
    std::vector<std::string> names;
    for (const auto& played : t.platform.sounds) {
        std::string name = played.path.substr(t.funky.SoundFolder.size());
        names.push_back(name.substr(0, name.size() - 4));
    }
    return names;
}

// The sound each outcome has, played after the click's "highlite" without
// cutting it off, and only while the player has them on. The field's mines
// stand in the top corners (so that one flag is not yet as many as mines);
// the flood from the bottom row opens all the rest.
TEST(OutcomeSounds, EachOutcomeHasItsSoundAfterTheClicksCue) {
    const std::vector<std::string> field{"*..*", "....", "...."};
    const struct {
        const char* name;
        Square at;
        std::vector<BoardCommand> keys;
        std::vector<std::string> cues;  // with the sounds on; "highlite" alone without
    } cases[] = {
        {"a number", {2, 1}, {{{}, SquareKey::Open}}, {"highlite", "Zahl"}},
        {"a flood", {2, 3}, {{{}, SquareKey::Open}}, {"highlite", "Flut"}},
        {"a flag", {3, 2}, {{{}, SquareKey::Mark}}, {"highlite", "Fahne"}},
        {"a question mark has none",
         {3, 2},
         {{{}, SquareKey::Mark}, {{}, SquareKey::Mark}},
         {"highlite", "Fahne", "highlite"}},
        {"the edge", {1, 2}, {{CursorMove::Left}}, {"Rand"}},
        {"a mine has its own", {1, 1}, {{{}, SquareKey::Open}}, {"highlite", "Einschlag"}},
    };
    for (const bool on : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (on ? ", on" : ", off"));
            SmallGame game(field);
            // No mine bonus: the mine is the loss, with its own cue.
            game.board.t.state.BonusState = Bonus::Used;
            game.board.t.funky.settings.outcomeSounds = on;
            CursorTo(game.board.controller, c.at);
            game.board.t.platform.sounds.clear();
            for (const BoardCommand& key : c.keys) game.board.controller.Key(key);
            std::vector<std::string> expected;
            for (const std::string& cue : c.cues)
                if (on || cue == "highlite" || cue == "Einschlag") expected.push_back(cue);
            EXPECT_EQ(CuesPlayed(game.board.t), expected);
            // Only the outcome's sound waits for the one before it.
            for (const auto& played : game.board.t.platform.sounds) {
                const bool outcome = played.path.find("highlite") == std::string::npos &&
                                     played.path.find("Einschlag") == std::string::npos;
                EXPECT_EQ(played.after, outcome) << played.path;
            }
        }
    }
}

// An empty square that opens nothing more (its neighbours are open
// already) is an empty square, not a flood.
TEST(OutcomeSounds, AnEmptySquareAlone) {
    EXPECT_EQ(OutcomeCue(SquareFace::Covered, SquareFace::Empty, {BoardOutcome::None, 1}), "Leer");
    EXPECT_EQ(OutcomeCue(SquareFace::Covered, SquareFace::Count3, {BoardOutcome::None, 1}), "Zahl");
    EXPECT_EQ(OutcomeCue(SquareFace::Covered, SquareFace::Empty, {BoardOutcome::None, 9}), "Flut");
    EXPECT_EQ(OutcomeCue(SquareFace::Covered, SquareFace::Flag, {BoardOutcome::None, 0}), "Fahne");
    // Nothing new: a flag taken off, a count opened already, a solved field.
    EXPECT_FALSE(OutcomeCue(SquareFace::Flag, SquareFace::Question, {BoardOutcome::None, 0}));
    EXPECT_FALSE(OutcomeCue(SquareFace::Count2, SquareFace::Count2, {BoardOutcome::None, 0}));
    EXPECT_FALSE(OutcomeCue(SquareFace::Covered, SquareFace::Count1, {BoardOutcome::Solved, 1}));
}

}  // namespace
