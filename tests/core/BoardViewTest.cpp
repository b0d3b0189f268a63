/*
 * Checks which squares of the field are in view, how long a reveal pauses, how the window is
 * fitted to the field and what a painting repaints. A TestGame holds the state next to a fake
 * board and platform, which record repaints, waits and window moves instead of showing anything.
 * The usual path is ChooseFieldSize for the numbers, then StartField, which brings window, view
 * and scroll range into line, then a look at the recorded results. Those records keep growing
 * within a test, so they are cleared after StartField where a painting is to be judged alone. The
 * expected sizes rest on 24-pixel squares and a 1024 x 768 screen.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Code/Board/BoardPainting.h"
#include "Code/Board/BoardView.h"
#include "Code/Board/WindowFitting.h"
#include "Code/Rules/FieldSize.h"
#include "Code/Rules/StartField.h"
#include "Code/Rules/StartUp.h"
#include "tests/support/FakeBoardHost.h"

namespace {

struct InViewCase {
    int horizontal, column, row;
    bool inView;
};

TEST(IsSquareInView, FollowsTheScrolledView) {
    TestGame t;
    t.state.VisibleColumns = 15;
    t.state.VisibleRows = 10;
    // Squares count from 1 while the scroll position counts from 0, so the view runs from
    // horizontal + 1 to horizontal + VisibleColumns. Scrolled by 5 with 15 columns visible, that
    // is 6 to 20, hence 5 and 21 are just outside. Columns 0 and -1 must be refused too, not taken
    // for squares at the edge.
    for (const InViewCase c :
         {InViewCase{0, 1, 1, true}, InViewCase{0, 15, 10, true}, InViewCase{0, 16, 10, false},
          InViewCase{0, 15, 11, false}, InViewCase{0, 0, 5, false}, InViewCase{0, -1, 5, false},
          InViewCase{5, 5, 1, false}, InViewCase{5, 6, 1, true}, InViewCase{5, 20, 1, true},
          InViewCase{5, 21, 1, false}})
    {
        t.board.horizontal = c.horizontal;
        EXPECT_EQ(IsSquareInView(t.game, c.column, c.row), c.inView)
            << "h " << c.horizontal << " (" << c.column << ", " << c.row << ")";
    }
}

// The index grows with the share of the screen the board covers and falls as the density rises: 15
// x 10 gives 2 at density 8 but 1 at density 30, and 42 x 25 at density 2 gives 8.
struct PauseCase {
    int columns, rows, density, index;
};

TEST(UpdateViewport, PauseFollowsBoardShareAndDensity) {
    // 1024 x 768 with 24-pixel squares: s = 1365.33...
    for (const PauseCase c : {PauseCase{15, 10, 8, 2}, PauseCase{15, 10, 6, 2},
                              PauseCase{15, 10, 30, 1}, PauseCase{42, 25, 2, 8}})
    {
        // The s noted above is 1024 * 768 / (24 * 24), the number of squares that would cover the
        // screen. A 15 x 10 board is 150 of these 1365, a 42 x 25 board 1050.
        EXPECT_EQ(PauseIndex({1024, 768}, 24, c.columns, c.rows, c.density), c.index)
            << c.columns << " x " << c.rows << " at " << c.density;
    }
    // A board larger than the screen keeps to the last pause.
    EXPECT_EQ(PauseIndex({1024, 768}, 24, 200, 200, 2), 10);

    TestGame t;
    t.board.fixedBoard = true;
    // The 10 and 9 spare pixels are less than a square, so they must not add a column or row: 370
    // / 24 still gives 15 and 249 / 24 still gives 10.
    t.board.boardWidth = 15 * 24 + 10;
    t.board.boardHeight = 10 * 24 + 9;
    // Negative sizes ask for exactly that many squares, so -15 and -10 give a 15 x 10 field.
    ChooseFieldSize(t.game, -15, -10, 8);
    UpdateViewport(t.game);
    EXPECT_FLOAT_EQ(static_cast<float>(t.state.RevealPause), 0.045f);
    // Density is changed directly, without a new field, so the next UpdateViewport has to work the
    // pause out again. The two results match the table above: 0.045 s for index 2, 0.05 s for
    // index 1.
    t.state.Density = 30;
    UpdateViewport(t.game);
    EXPECT_FLOAT_EQ(static_cast<float>(t.state.RevealPause), 0.05f);
}

TEST(UpdateViewport, SmallFieldInALargeBoard) {
    TestGame t;
    t.board.fixedBoard = true;
    // The board has room for 485 / 24 = 20 columns and 12 rows, more than the field has. The
    // visible counts must stop at the field's 15 x 10, otherwise the view would reach squares that
    // don't exist. With nothing left to scroll to, both scroll bars are off.
    t.board.boardWidth = 20 * 24 + 5;
    t.board.boardHeight = 12 * 24;
    ChooseFieldSize(t.game, -15, -10, 8);
    StartField(t.game, FieldSquares::Generate);
    EXPECT_EQ(t.state.VisibleColumns, 15);
    EXPECT_EQ(t.state.VisibleRows, 10);
    EXPECT_FALSE(t.board.horizontalEnabled);
    EXPECT_FALSE(t.board.verticalEnabled);
    EXPECT_EQ(t.board.horizontalMax, 0);
    PaintBoard(t.game, 0, 0);
    EXPECT_EQ(t.state.ViewColumns, 15);
    EXPECT_EQ(t.state.ViewRows, 10);
}

TEST(UpdateViewport, TinyBoardShowsNothingAndKeepsThePause) {
    TestGame t;
    t.board.fixedBoard = true;
    // One pixel short of a square, so no column fits, although 300 pixels would hold 12 rows.
    t.board.boardWidth = 23;
    t.board.boardHeight = 300;
    // A value the 15 x 10 field at density 8 would not give (that is 0.045), so finding it again
    // shows that a view without squares leaves the pause alone.
    t.state.RevealPause = 0.03;
    ChooseFieldSize(t.game, -15, -10, 8);
    StartField(t.game, FieldSquares::Generate);
    EXPECT_DOUBLE_EQ(t.state.RevealPause, 0.03);
    EXPECT_EQ(t.state.VisibleColumns, 0);
    EXPECT_FALSE(IsSquareInView(t.game, 1, 1));
    t.board.repaints.clear();
    PaintBoard(t.game, 0, 0);
    EXPECT_TRUE(t.board.repaints.empty());
}

struct FitCase {
    int columns, rows, width, height;
};

TEST(FitMainWindow, SizesTheWindowToTheField) {
    // Width is columns * 24 + 36 and height rows * 24 + 186, the width being at least 210. So 15 x
    // 10 gives 396 x 426 and 8 x 3 gives 228 x 258, while two columns would need just 84 and are
    // raised to 210. One row comes to exactly 210 high.
    for (const FitCase c : {FitCase{1, 1, 210, 210}, FitCase{15, 10, 396, 426},
                            FitCase{2, 1, 210, 210}, FitCase{8, 3, 228, 258}})
    {
        TestGame t;
        t.state.Columns = c.columns;
        t.state.Rows = c.rows;
        t.state.BonusState = Bonus::Used;
        // The board starts out scrolled, to show that a new field begins at its first column
        // again.
        t.board.horizontal = 3;
        StartField(t.game, FieldSquares::Generate);
        EXPECT_EQ(t.board.window.width, c.width) << c.columns << " x " << c.rows;
        EXPECT_EQ(t.board.window.height, c.height) << c.columns << " x " << c.rows;
        EXPECT_EQ(t.board.horizontal, 0);
        EXPECT_TRUE(t.board.bonusVisible);  // a generated field has its bonus
        EXPECT_EQ(t.board.window.left, (1024 - c.width) / 2);
        EXPECT_EQ(t.board.window.top, (768 - c.height) / 2);
    }
}

TEST(FitMainWindow, LargeFieldScrollsToEverySquare) {
    TestGame t;
    // These limits play the window system that cuts an oversized window down. Without them the
    // window could take the 2436 pixels that 100 columns need, and there would be nothing to
    // scroll.
    t.board.window.maxWidth = 1024;
    t.board.window.maxHeight = 768;
    ChooseFieldSize(t.game, -100, -100, 10);
    StartField(t.game, FieldSquares::Generate);
    EXPECT_TRUE(t.board.horizontalEnabled);
    EXPECT_TRUE(t.board.verticalEnabled);
    EXPECT_EQ(t.board.horizontalMax, 100 - t.state.VisibleColumns);
    EXPECT_EQ(t.board.verticalMax, 100 - t.state.VisibleRows);
    // At the far end the last visible column is horizontalMax + VisibleColumns = 100. A maximum
    // one too small would leave the last column out of reach, one too large would show a column
    // past the field.
    t.board.horizontal = t.board.horizontalMax;
    t.board.vertical = t.board.verticalMax;
    EXPECT_TRUE(IsSquareInView(t.game, 100, 100));
    EXPECT_FALSE(IsSquareInView(t.game, 1, 1));
}

// Width and height are the window's size in the game's numbers, with the counted frame included;
// drawn is the frame the window system really puts around it, empty while there is none.
struct WindowFitCase {
    const char* name;
    bool placesWindows;
    int width, height;
    FrameMargins drawn;
    WindowFit fit;
};

// The field's size in the game's numbers counts a frame of 4 pixels a side
// and 27 above; the drawn frame takes its place. The available area is
// 1024 x 736 (a 32-pixel panel above).
// Where the window system places windows, one that reaches the area fills it.
TEST(ChooseWindowFit, FillsTheAreaItReaches) {
    const FrameMargins counted{4, 27, 4, 4};
    const ScreenArea available{0, 32, 1024, 736};
    // The size compared with the area is the given one less the counted frame plus the drawn one.
    // Across, 1026 - 8 + 6 = 1024 reaches the area and 1025 stops at 1023. The thick frame turns
    // 700 into 700 - 31 + 70 = 739, above 736. Without a drawn frame 760 shrinks to 729 and stays
    // sized, though 760 itself is more than the area's height.
    for (const WindowFitCase c : {
             // Where the program places its windows, it always sizes them.
             WindowFitCase{"X11, small", true, 396, 426, {4, 27, 4, 4}, WindowFit::Sized},
             WindowFitCase{"X11, large", true, 6036, 6186, {4, 27, 4, 4}, WindowFit::Sized},
             WindowFitCase{"Wayland, small", false, 396, 426, {3, 30, 3, 3}, WindowFit::Sized},
             WindowFitCase{
                 "Wayland, 250 x 250", false, 6036, 6186, {3, 30, 3, 3}, WindowFit::Maximised},
             // Only as wide as the area, or only as high: maximised too.
             WindowFitCase{
                 "Wayland, as wide", false, 1026, 426, {3, 30, 3, 3}, WindowFit::Maximised},
             WindowFitCase{
                 "Wayland, one less wide", false, 1025, 426, {3, 30, 3, 3}, WindowFit::Sized},
             // 733 - 31 + 33 = 735 stays below 736 with the drawn frame; 734 reaches it.
             WindowFitCase{
                 "Wayland, one less high", false, 396, 733, {3, 30, 3, 3}, WindowFit::Sized},
             WindowFitCase{
                 "Wayland, as high", false, 396, 734, {3, 30, 3, 3}, WindowFit::Maximised},
             // A thicker drawn frame than the counted one: the drawn one counts.
             WindowFitCase{
                 "Wayland, thick frame", false, 396, 700, {10, 60, 10, 10}, WindowFit::Maximised},
             // Before the first showing no frame is drawn yet.
             WindowFitCase{"Wayland, no frame yet", false, 396, 760, {}, WindowFit::Sized},
         })
    {
        EXPECT_EQ(ChooseWindowFit(c.placesWindows, c.width, c.height, counted, c.drawn, available),
                  c.fit)
            << c.name;
    }
}

// On a window system that places the windows itself (the fake platform
// as a Wayland compositor), a field too large for the area maximises the
// window, a small one gives it back its size, and nothing is moved.
TEST(FitMainWindow, CompositorPlacedLargeFieldFillsArea) {
    TestGame t;
    t.platform.placesWindows = false;
    t.platform.availableArea = {0, 32, 1024, 736};
    t.board.window.drawnFrame = {3, 30, 3, 3};
    // A position of its own, so that the checks at the end would notice the window being centred
    // or moved by either field.
    t.board.window.left = 61;
    t.board.window.top = 91;

    // 250 squares a side ask for 6036 x 6186, far beyond the area. The large field has to come
    // first, since the small one after it must also undo the maximising.
    ChooseFieldSize(t.game, -250, -250, 10);
    StartField(t.game, FieldSquares::Generate);
    EXPECT_TRUE(t.board.window.maximised);
    EXPECT_TRUE(t.board.window.moves.empty());

    ChooseFieldSize(t.game, -15, -10, 8);
    StartField(t.game, FieldSquares::Generate);
    EXPECT_FALSE(t.board.window.maximised);
    EXPECT_EQ(t.board.window.width, 396);
    EXPECT_EQ(t.board.window.height, 426);
    EXPECT_TRUE(t.board.window.moves.empty());
    EXPECT_EQ(t.board.window.left, 61);
    EXPECT_EQ(t.board.window.top, 91);
}

// Where the program places its windows, nothing of this applies: a large
// field is sized (the window system cuts it down) and centred.
TEST(FitMainWindow, ProgramPlacedWindowIsNeverMaximised) {
    TestGame t;
    t.board.window.maxWidth = 1024;
    t.board.window.maxHeight = 768;
    ChooseFieldSize(t.game, -250, -250, 10);
    StartField(t.game, FieldSquares::Generate);
    EXPECT_FALSE(t.board.window.maximised);
    EXPECT_EQ(t.board.window.width, 1024);
    // One move to the left edge, then one to the top, is how centring shows up in the record.
    EXPECT_EQ(t.board.window.moves, (std::vector<std::string>{"left", "top"}));
}

TEST(PaintBoard, SingleSquareAnimatesOnlyAfterALeftClick) {
    TestGame t;
    ChooseFieldSize(t.game, -15, -10, 8);
    StartField(t.game, FieldSquares::Generate);
    t.board.repaints.clear();

    t.state.LastButton = MouseButton::Right;
    PaintBoard(t.game, 3, 4);
    EXPECT_EQ(t.board.repaints, (std::vector<FakeBoardHost::Repaint>{{3, 4, false}}));
    EXPECT_TRUE(t.platform.waits.empty());

    // After a left click the square is painted twice, first with the flag set and then without it,
    // with one wait between showing and clearing.
    t.board.repaints.clear();
    t.state.LastButton = MouseButton::Left;
    PaintBoard(t.game, 3, 4);
    EXPECT_EQ(t.board.repaints, (std::vector<FakeBoardHost::Repaint>{{3, 4, true}, {3, 4, false}}));
    ASSERT_EQ(t.platform.waits.size(), 1u);
    EXPECT_EQ(t.platform.waits[0], 45);  // 0.045 s for this view and density

    t.board.repaints.clear();
    // The last button is still the left one, so a pause would be due if the column were in view.
    // The waits were not cleared, so the count of 1 is the one from the painting before.
    PaintBoard(t.game, 16, 4);  // outside the view: nothing, no pause
    EXPECT_TRUE(t.board.repaints.empty());
    EXPECT_EQ(t.platform.waits.size(), 1u);
}

// The named ways of painting ignore the last click: each always does what
// its name says, whichever button was pressed last.
TEST(BoardPainting, EachWayPaintsTheSameAfterEitherButton) {
    using Repaints = std::vector<FakeBoardHost::Repaint>;
    // One way of painting with the repaints it must leave, in order, and the number of pauses it
    // makes. A repaint of square 0, 0 stands for the whole board, as in PaintBoard(0, 0).
    struct Case {
        const char* way;
        std::function<void(GameContext&)> paint;
        Repaints repaints;
        std::size_t waits;
    };
    const Case cases[] = {
        {"every square in view", [](GameContext& g) { PaintSquaresInView(g); }, {{0, 0}}, 0},
        {"one square", [](GameContext& g) { PaintOneSquare(g, 3, 4); }, {{3, 4, false}}, 0},
        {"one square with the spade",
         [](GameContext& g) { PaintOneSquareWithSpade(g, 3, 4); },
         {{3, 4, true}, {3, 4, false}},
         1},
        {"one square out of view", [](GameContext& g) { PaintOneSquare(g, 16, 4); }, {}, 0},
        {"the spade out of view", [](GameContext& g) { PaintOneSquareWithSpade(g, 16, 4); }, {}, 0},
    };
    for (const Case& c : cases)
        for (const MouseButton last : {MouseButton::Left, MouseButton::Right}) {
            // A fresh game for each way and button keeps the waits of one run out of the next, as
            // only the repaints are cleared here.
            TestGame t;
            ChooseFieldSize(t.game, -15, -10, 8);
            StartField(t.game, FieldSquares::Generate);
            t.board.repaints.clear();
            t.state.LastButton = last;
            c.paint(t.game);
            EXPECT_EQ(t.board.repaints, c.repaints)
                << c.way << ", last " << testing::PrintToString(last);
            EXPECT_EQ(t.platform.waits.size(), c.waits)
                << c.way << ", last " << testing::PrintToString(last);
        }
}

TEST(StartUpGame, BuildsTheFirstFieldAndGreets) {
    // Notes the state of things at the moment StartUpGame calls back, because the order of its
    // steps can't be seen from the end result. It borrows the game through t, which must be set
    // before StartUpGame runs, as ShowInformation reads through it.
    struct Host : StartUpHost {
        TestGame* t = nullptr;
        bool windowSizedBeforeGreeting = false;
        int greetings = 0;
        bool saveHidden = false;
        void ShowInformation() override {
            ++greetings;
            windowSizedBeforeGreeting = t->board.window.width == 388;
        }
        // True only if the greeting has already been shown, exactly once, when the command is
        // hidden.
        void HideSaveCommand() override { saveHidden = greetings == 1; }
    } host;
    TestGame t;
    host.t = &t;
    StartUpGame(t.game, host);
    EXPECT_EQ(t.funky.Version, "1.00");
    EXPECT_EQ(t.funky.ReleaseMode, 1);
    EXPECT_EQ(t.state.Columns, 15);
    EXPECT_EQ(t.state.Rows, 10);
    EXPECT_EQ(t.state.MineCount, 12);
    EXPECT_EQ(t.state.AbortReveal, 0);
    EXPECT_EQ(t.state.GameMode, PlayMode::Single);
    EXPECT_EQ(t.board.window.width, 388);
    EXPECT_EQ(t.board.window.height, 418);
    // 314 and 171 are the centre for a window of 396 x 426, (1024 - 396) / 2 and (768 - 426) / 2,
    // not for the 388 x 418 checked above. The start thus ends 8 pixels smaller each way than a 15
    // x 10 field started later.
    EXPECT_EQ(t.board.window.left, 314);
    EXPECT_EQ(t.board.window.top, 171);
    EXPECT_EQ(host.greetings, 1);
    EXPECT_TRUE(host.windowSizedBeforeGreeting);
    EXPECT_TRUE(host.saveHidden);
}

}  // namespace
