// The field editor without its window: building its field, "OK", the
// mouse, "Übernehmen", and what its painting shows and draws.
#include <gtest/gtest.h>

#include "BenutzerFrm/Field/EditorOperations.h"
#include "BenutzerFrm/Field/EditorPainter.h"
#include "BenutzerFrm/Field/FieldFile.h"
#include "tests/support/CaseName.h"
#include "tests/support/FakeBoardHost.h"
#include "tests/support/GridCounts.h"
#include "tests/support/PixelCanvas.h"
#include "tests/support/TempFolder.h"

namespace {

// After a rebuild: the grid fits the size, every playing square is covered
// and changed, and the count matches the mined squares.
void ExpectFreshField(const EditorField& field) {
    ASSERT_EQ(field.EditorGrid.Columns(), field.EditorColumns);
    ASSERT_EQ(field.EditorGrid.Rows(), field.EditorRows);
    for (int r = 1; r <= field.EditorRows; ++r)
        for (int c = 1; c <= field.EditorColumns; ++c) {
            ASSERT_EQ(field.EditorGrid(c, r).Value, CellCovered) << c << "," << r;
            ASSERT_EQ(field.EditorGrid(c, r).Changed, 1) << c << "," << r;
        }
    EXPECT_EQ(MinedSquares(field.EditorGrid), field.EditorMines);
}

// A small editor field from a picture: '*' a mine, '.' none.
EditorField FieldOf(const std::vector<std::string>& rows) {
    EditorField field;
    field.EditorColumns = static_cast<int>(rows[0].size());
    field.EditorRows = static_cast<int>(rows.size());
    field.EditorGrid.Resize(field.EditorColumns, field.EditorRows);
    for (int r = 1; r <= field.EditorRows; ++r)
        for (int c = 1; c <= field.EditorColumns; ++c) {
            const bool mine = rows[r - 1][c - 1] == '*';
            field.EditorGrid(c, r) = Cell{CellCovered, 1, static_cast<std::uint8_t>(mine)};
            field.EditorMines += mine;
        }
    return field;
}

struct EditorFixture : ::testing::Test {
    TestGame t;
    EditorField field;
    void SetUp() override { InitEditorField(field, t.funky); }
};

TEST_F(EditorFixture, StartsWith30By20And25Mines) {
    EXPECT_EQ(field.EditorColumns, 30);
    EXPECT_EQ(field.EditorRows, 20);
    EXPECT_EQ(field.EditorMines, 25);
    EXPECT_EQ(field.EditorMode, PlayMode::Single);
    ExpectFreshField(field);
    EXPECT_EQ(SummaryText(field), "Feld: 30 x 20 = 600 mit 25 Minen");
}

TEST_F(EditorFixture, RebuildBringsAnUnplayableSizeIntoRange) {
    // Only a hand-made state gets here; a rebuild must not loop or reach
    // past the grid, and must leave a field the game can play.
    struct Case {
        int columns, rows, mines, wantColumns, wantRows, wantMines;
    };
    for (const Case c : {Case{0, 0, 5, 1, 1, 1}, Case{0, 7, 3, 1, 7, 3}, Case{300, 2, 0, 250, 2, 0},
                         Case{2, 2, 9, 2, 2, 4}, Case{3, 3, -4, 3, 3, 0}})
    {
        field.EditorColumns = c.columns;
        field.EditorRows = c.rows;
        field.EditorMines = c.mines;
        RegenerateEditorGrid(field, t.funky);
        EXPECT_EQ(field.EditorColumns, c.wantColumns);
        EXPECT_EQ(field.EditorRows, c.wantRows);
        EXPECT_EQ(field.EditorMines, c.wantMines);
        ExpectFreshField(field);
    }
}

// ---- "OK" ----------------------------------------------------------------

struct OkCase {
    const char* name;
    const char *columns, *rows, *mines;
    bool taken;
    int wantColumns, wantRows, wantMines;
    const char* message;
};

class OkTest : public EditorFixture, public ::testing::WithParamInterface<OkCase> {};

TEST_P(OkTest, TakesOverTheNumbers) {
    const OkCase c = GetParam();
    const EditorField before = field;
    // The player reads the message before the field is rebuilt.
    bool unchangedAtMessage = false;
    t.platform.onMessage = [&](const std::string&) {
        unchangedAtMessage = field.EditorGrid == before.EditorGrid;
    };
    EXPECT_EQ(TakeOverNumbers(field, t.funky, c.columns, c.rows, c.mines), c.taken);
    if (*c.message != 0) {
        EXPECT_EQ(t.platform.messages, std::vector<std::string>{c.message});
        EXPECT_TRUE(unchangedAtMessage);
    } else {
        EXPECT_TRUE(t.platform.messages.empty());
    }
    if (!c.taken) {
        // Not a single square or number moved, whatever the other edits held.
        EXPECT_EQ(field.EditorColumns, before.EditorColumns);
        EXPECT_EQ(field.EditorRows, before.EditorRows);
        EXPECT_EQ(field.EditorMines, before.EditorMines);
        EXPECT_TRUE(field.EditorGrid == before.EditorGrid);
        return;
    }
    EXPECT_EQ(field.EditorColumns, c.wantColumns);
    EXPECT_EQ(field.EditorRows, c.wantRows);
    EXPECT_EQ(field.EditorMines, c.wantMines);
    ExpectFreshField(field);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OkTest,
    ::testing::Values(OkCase{"LetterInWidth", "1a", "10", "5", false, 0, 0, 0, kOnlyNumbers},
                      OkCase{"LetterInHeight", "10", "x", "5", false, 0, 0, 0, kOnlyNumbers},
                      OkCase{"LetterInMines", "10", "10", "b", false, 0, 0, 0, kOnlyNumbers},
                      OkCase{"EmptyWidth", "", "10", "5", false, 0, 0, 0, kOnlyNumbers},
                      OkCase{"EmptyMines", "10", "10", "", false, 0, 0, 0, kOnlyNumbers},
                      OkCase{"BlankInside", "1 0", "10", "5", false, 0, 0, 0, kOnlyNumbers},
                      OkCase{"SignOnly", "-", "10", "5", false, 0, 0, 0, kOnlyNumbers},
                      OkCase{"PlainNumbers", "12", "7", "9", true, 12, 7, 9, ""},
                      OkCase{"SignsAndLeadingZeros", "+7", "007", "0", true, 7, 7, 0, ""},
                      OkCase{"ZeroWidth", "0", "10", "5", true, 1, 10, 5, ""},
                      OkCase{"NegativeHeight", "10", "-3", "5", true, 10, 1, 5, ""},
                      OkCase{"EverySquareMined", "10", "10", "100", true, 10, 10, 100, ""},
                      OkCase{"OneMineTooMany", "10", "10", "101", true, 10, 10, 100, kTooManyMines},
                      OkCase{"ZeroSizeWithMines", "0", "0", "5", true, 1, 1, 1, kTooManyMines},
                      OkCase{"SidesAbove250", "999", "251", "5", true, 250, 250, 5, ""},
                      OkCase{"NegativeMines", "5", "5", "-3", true, 5, 5, 0, ""}),
    CaseName<OkCase>);

// "Laden": a field file comes into the editor; one written during an
// ascending game is announced and closes the editor.
TEST_F(EditorFixture, LoadingAnAscendingGamesFieldIsAnnounced) {
    TempFolder folder;
    EditorField drawn = FieldOf({"*..", "..*"});
    for (const PlayMode mode : {PlayMode::Single, PlayMode::Ascending}) {
        SCOPED_TRACE(static_cast<int>(mode));
        t.platform.messages.clear();
        TransferEditorField(t.platform.saveFiles, drawn, mode, Transfer::Save,
                            folder.File("f.dat"));
        InitEditorField(field, t.funky);

        EXPECT_EQ(LoadEditorField(field, t.game, folder.File("f.dat")),
                  mode == PlayMode::Ascending);
        EXPECT_EQ(field.EditorMode, mode);
        EXPECT_EQ(field.EditorColumns, 3);
        EXPECT_EQ(field.EditorMines, 2);
        EXPECT_EQ(field.EditorGrid(1, 1).Mine, 1);
        EXPECT_EQ(field.EditorGrid(3, 2).Mine, 1);
        EXPECT_EQ(t.platform.messages, mode == PlayMode::Ascending
                                           ? std::vector<std::string>{kAscendingGameFile}
                                           : std::vector<std::string>{});
    }
}

TEST_F(EditorFixture, EveryRebuildDrawsANewPlacement) {
    const EditorField first = field;
    ASSERT_TRUE(TakeOverNumbers(field, t.funky, "30", "20", "25"));
    EXPECT_FALSE(field.EditorGrid == first.EditorGrid);
}

// ---- The mouse -----------------------------------------------------------

struct ToggleCase {
    int x, y;
    bool toggles;
    int column, row;
};

TEST(ToggleMine, PutsAndTakesAMineOnTheSquareUnderThePointer) {
    const ToggleCase cases[] = {
        {0, 0, true, 1, 1},       // the outline's first pixel
        {15, 15, true, 1, 1},     // the last pixel before the next outline
        {16, 16, true, 2, 2},     // a shared outline belongs to the next square
        {47, 20, true, 3, 2},     // the last column
        {10, 31, true, 1, 2},     // the last row
        {48, 5, false, 0, 0},     // the paint box's last pixel column: border
        {5, 32, false, 0, 0},     // its last pixel row: border
        {-1, 5, false, 0, 0},     // dragged off to the left
        {5, -15, false, 0, 0},    // dragged off above, still "row 1" by division
        {-40, -40, false, 0, 0},  // far off the top-left
        {900, 900, false, 0, 0},  // far off the bottom-right
    };
    for (const ToggleCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EditorField field = FieldOf({"*..", "..."});
        for (int r = 1; r <= 2; ++r)
            for (int col = 1; col <= 3; ++col) field.EditorGrid(col, r).Changed = 0;
        const EditorField before = field;
        EXPECT_EQ(ToggleMine(field, c.x, c.y), c.toggles);
        if (!c.toggles) {
            EXPECT_TRUE(field.EditorGrid == before.EditorGrid);
            EXPECT_EQ(field.EditorMines, before.EditorMines);
            continue;
        }
        const bool hadMine = before.EditorGrid(c.column, c.row).Mine != 0;
        EXPECT_EQ(field.EditorGrid(c.column, c.row).Mine, hadMine ? 0 : 1);
        EXPECT_EQ(field.EditorGrid(c.column, c.row).Changed, 1);
        EXPECT_EQ(field.EditorMines, before.EditorMines + (hadMine ? -1 : 1));
        EXPECT_EQ(MinedSquares(field.EditorGrid), field.EditorMines);
        // The same square again puts everything back but the Changed mark.
        EXPECT_TRUE(ToggleMine(field, c.x, c.y));
        EXPECT_EQ(field.EditorMines, before.EditorMines);
        EXPECT_EQ(field.EditorGrid(c.column, c.row).Mine, before.EditorGrid(c.column, c.row).Mine);
    }
}

// ---- "Übernehmen" --------------------------------------------------------

TEST(ApplyEditorField, AfterALossTheBonusIsBackAndModeStays) {
    TestGame t;
    t.SetField({"*X?", "F12", "..."});
    t.state.BonusState = Bonus::GameLost;
    t.state.GameMode = PlayMode::Ascending;
    t.state.Solved = 1;
    t.state.AbortReveal = 0;
    const std::uint64_t fieldNumber = t.state.FieldNumber;
    t.board.bonusVisible = false;
    t.board.repaints.clear();

    EditorField field = FieldOf({"*.", "..", ".*", "**"});
    field.EditorGrid(2, 1).Changed = 0;  // drawn since it was last changed
    ApplyEditorField(field, t.game);

    const GameState& s = t.state;
    EXPECT_EQ(s.Columns, 2);
    EXPECT_EQ(s.Rows, 4);
    EXPECT_EQ(s.MineCount, 4);
    EXPECT_EQ(s.FlagCount, 0);
    EXPECT_EQ(s.CorrectFlagCount, 0);
    EXPECT_EQ(s.BonusState, Bonus::Available);
    EXPECT_EQ(s.GameMode, PlayMode::Ascending);
    EXPECT_EQ(s.Solved, 1);
    ASSERT_EQ(s.Grid.Columns(), 2);
    ASSERT_EQ(s.Grid.Rows(), 4);
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 2; ++c)
            EXPECT_EQ(s.Grid(c, r), field.EditorGrid(c, r)) << c << "," << r;
    // Started without generating: a reveal still pausing stops, and the
    // whole board is painted last.
    EXPECT_EQ(s.AbortReveal, 1);
    EXPECT_GT(s.FieldNumber, fieldNumber);
    EXPECT_TRUE(t.board.bonusVisible);
    ASSERT_FALSE(t.board.repaints.empty());
    EXPECT_EQ(t.board.repaints.back(), FakeBoardHost::Repaint{});
}

TEST(ApplyEditorField, ALargerFieldReplacesEverySquare) {
    TestGame t;
    t.SetField({"1*", "11"});
    EditorField field = FieldOf({".....", "....*", "....."});
    ApplyEditorField(field, t.game);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 5; ++c) EXPECT_EQ(t.state.Grid(c, r), field.EditorGrid(c, r));
}

// ---- Texts and painting ----------------------------------------------------

TEST(EditorTexts, SummaryCaptionAndPointer) {
    EditorField field = FieldOf({"*.", ".."});
    EXPECT_EQ(SummaryText(field), "Feld: 2 x 2 = 4 mit 1 Minen");
    field.EditorColumns = 250;
    field.EditorRows = 250;
    field.EditorMines = -2;
    EXPECT_EQ(SummaryText(field), "Feld: 250 x 250 = 62500 mit -2 Minen");

    EXPECT_EQ(CaptionText({1, 30, 1, 20}), "1,30  -  1,20");
    EXPECT_EQ(CaptionText({12, 47, 3, 31}), "12,47  -  3,31");

    EXPECT_EQ(PointerText(0, 0), "1,1");
    EXPECT_EQ(PointerText(15, 16), "1,2");
    EXPECT_EQ(PointerText(479, 320), "30,21");
}

struct RangeCase {
    int columns, rows, horizontal, vertical, width, height;
    EditorRange want;
};

TEST(EditorTexts, VisibleRangeFollowsTheScrollBox) {
    const RangeCase cases[] = {
        // The initial field in the initial scroll box: all of it.
        {30, 20, 0, 0, 552, 422, {1, 30, 1, 20}},
        // A large field: 34 whole squares across, one more, one partly shown.
        {100, 100, 0, 0, 552, 422, {1, 36, 1, 28}},
        // One scroll step moves the range by one square.
        {100, 100, 16, 16, 552, 422, {2, 37, 2, 29}},
        {100, 100, 15, 31, 552, 422, {1, 36, 2, 29}},
        // The far end stops at the field's edge.
        {100, 100, 1200, 1200, 552, 422, {76, 100, 76, 100}},
    };
    for (const RangeCase& c : cases) {
        EditorField field;
        field.EditorColumns = c.columns;
        field.EditorRows = c.rows;
        EXPECT_EQ(VisibleRange(field, c.horizontal, c.vertical, c.width, c.height), c.want)
            << c.horizontal << "," << c.vertical;
    }
}

TEST(EditorPainting, DrawsOutlinedSquaresAndRedDiscs) {
    const EditorField field = FieldOf({".*", ".."});
    PixelCanvas canvas(40, 40, Colour{1, 2, 3});
    PaintEditorSquares(field, canvas, {1, 2, 1, 2});
    // Outlines at 0, 16 and 32, shared by neighbours; button face inside.
    for (int at : {0, 16, 32}) {
        EXPECT_EQ(canvas.At(at, 8), kBlack) << at;
        EXPECT_EQ(canvas.At(8, at), kBlack) << at;
    }
    EXPECT_EQ(canvas.At(1, 1), kButtonFace);
    EXPECT_EQ(canvas.At(31, 31), kButtonFace);
    EXPECT_EQ(canvas.At(33, 8), (Colour{1, 2, 3}));  // nothing right of the box
    ASSERT_EQ(canvas.drawn.size(), 1u);
    EXPECT_EQ(canvas.drawn[0].what, "ellipse");
    EXPECT_EQ(canvas.drawn[0].x, 16 + 3);
    EXPECT_EQ(canvas.drawn[0].y, 3);
    EXPECT_EQ(canvas.drawn[0].colour, kRed);
}

TEST(EditorPainting, DrawsOnlyTheSquaresOfTheRangeThatExist) {
    const EditorField field = FieldOf({"..*", "...", "*.."});
    PixelCanvas canvas(60, 60, Colour{1, 2, 3});
    // Columns 2 to 5 of a 3-column field, rows 3 on: only (2..3, 3).
    PaintEditorSquares(field, canvas, {2, 5, 3, 9});
    EXPECT_EQ(canvas.At(20, 40), kButtonFace);
    EXPECT_EQ(canvas.At(40, 40), kButtonFace);
    EXPECT_EQ(canvas.At(8, 40), (Colour{1, 2, 3}));   // column 1 not drawn
    EXPECT_EQ(canvas.At(20, 20), (Colour{1, 2, 3}));  // row 2 not drawn
    EXPECT_TRUE(canvas.drawn.empty());                // (3, 1) and (1, 3) lie outside
}

TEST(EditorPainting, APaintingMarksItsSquaresDrawn) {
    EditorField field = FieldOf({"....", "....", "...."});
    // Scrolled by one column: columns 2 to 4, from row 2 down to the last.
    const EditorRange paint = PaintRange(field, VisibleRange(field, 16, 16, 40, 17));
    EXPECT_EQ(paint, (EditorRange{2, 4, 2, 3}));
    MarkSquaresDrawn(field, paint);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c)
            EXPECT_EQ(field.EditorGrid(c, r).Changed, (c >= 2 && r >= 2) ? 0 : 1) << c << "," << r;
}

// A painting as the window begins it: its texts, and the squares of its
// range marked drawn, nothing else.
TEST(EditorPainting, BeginningAPaintingGivesItsTextsAndMarksItsRange) {
    EditorField field = FieldOf({"*...", "....", "...*"});
    const EditorPainting painting = BeginEditorPainting(field, 16, 16, 40, 17);
    EXPECT_EQ(painting.summary, "Feld: 4 x 3 = 12 mit 2 Minen");
    EXPECT_EQ(painting.caption, "2,4  -  2,3");
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c)
            EXPECT_EQ(field.EditorGrid(c, r).Changed, (c >= 2 && r >= 2) ? 0 : 1) << c << "," << r;
}

TEST(EditorPainting, ADrawnFieldIsSavedWithoutChangedMarks) {
    // The 2 x 1 field with its mine under column 2, drawn and then saved
    // while no ascending game runs.
    EditorField field = FieldOf({".*"});
    MarkSquaresDrawn(field, PaintRange(field, VisibleRange(field, 0, 0, 552, 422)));
    EXPECT_EQ(FieldFileText(field, PlayMode::Single),
              "2\r\n1\r\n1\r\n0\r\n-127\r\n0\r\n0\r\n-127\r\n0\r\n1\r\n");
}

TEST(EditorPainting, SquaresTouchingAPaintRectangle) {
    const EditorField field = FieldOf({"....", "....", "...."});
    EXPECT_EQ(SquaresTouching(field, 0, 0, 65, 49), (EditorRange{1, 4, 1, 3}));
    // A shared outline belongs to both squares beside it.
    EXPECT_EQ(SquaresTouching(field, 16, 32, 17, 33), (EditorRange{1, 2, 2, 3}));
    EXPECT_EQ(SquaresTouching(field, 17, 33, 31, 47), (EditorRange{2, 2, 3, 3}));
    // Beyond the field: nothing (first above last).
    const EditorRange none = SquaresTouching(field, 80, 80, 120, 120);
    EXPECT_GT(none.firstColumn, none.lastColumn);
}

TEST(ParseWholeNumber, TakesSignedDecimalsOnly) {
    struct Case {
        const char* text;
        bool ok;
        std::int32_t value;
    };
    for (const Case c :
         {Case{"0", true, 0}, Case{"250", true, 250}, Case{"-12", true, -12}, Case{"+5", true, 5},
          Case{"007", true, 7}, Case{"2147483647", true, 2147483647}, Case{"2147483648", false, 0},
          Case{"-2147483648", true, -2147483647 - 1}, Case{"", false, 0}, Case{"+", false, 0},
          Case{"--1", false, 0}, Case{"+-1", false, 0}, Case{" 1", false, 0}, Case{"1 ", false, 0},
          Case{"0x1", false, 0}, Case{"1.5", false, 0}, Case{"ä", false, 0}})
    {
        std::int32_t value = 99;
        EXPECT_EQ(ParseWholeNumber(c.text, value), c.ok) << '"' << c.text << '"';
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

}  // namespace
