/*
 * Checks how a field gets its size and mines and how it is started. ChooseFieldSize turns three
 * numbers into Columns, Rows, Density and MineCount; StartField then either fills the grid from
 * them or keeps the squares the caller set, so a generated field needs the size chosen first. The
 * remaining tests cover the pieces below that: the rounding, the resizing of CellGrid, and
 * SquaresHeld for the time when the chosen size and the grid differ.
 */
#include <gtest/gtest.h>

#include <string>

#include "Code/Field/Cell.h"
#include "Code/Field/CellGrid.h"
#include "Code/Rules/ExtendedMath.h"
#include "Code/Rules/FieldSize.h"
#include "Code/Rules/StartField.h"
#include "tests/support/FakeBoardHost.h"
#include "tests/support/GridCounts.h"

namespace {

// The density is a percentage: 15 x 10 squares at 8 give 150 * 8 / 100 = 12 mines.
struct MineCase {
    int columns, rows, density, mines;
};

class MineCountTest : public ::testing::TestWithParam<MineCase> {};

// Extended precision decides the ties: exact arithmetic and doubles give
// 30, 106 and 32 for the middle three.
TEST_P(MineCountTest, FollowsExtendedPrecision) {
    const MineCase c = GetParam();
    TestGame t;
    // A negative size means exactly that many columns or rows; a positive one would only be the
    // upper limit of a random draw.
    ChooseFieldSize(t.game, -c.columns, -c.rows, c.density);
    EXPECT_EQ(t.state.Columns, c.columns);
    EXPECT_EQ(t.state.Rows, c.rows);
    EXPECT_EQ(t.state.MineCount, c.mines);
    EXPECT_EQ(t.state.Density, c.density);
}

// Besides the ties, the table holds the limits. Two squares at 8 percent come to 0.16, yet get 1
// mine; 2 x 2 at 100 percent gets 3, as one square stays free; a single square therefore gets
// none.
INSTANTIATE_TEST_SUITE_P(, MineCountTest,
                         ::testing::Values(MineCase{15, 10, 8, 12}, MineCase{2, 59, 25, 29},
                                           MineCase{6, 71, 25, 107}, MineCase{3, 35, 30, 31},
                                           MineCase{5, 5, 10, 2}, MineCase{1, 2, 8, 1},
                                           MineCase{2, 2, 100, 3}, MineCase{1, 1, 8, 0},
                                           MineCase{1, 1, 100, 0}, MineCase{10, 10, 15, 15},
                                           MineCase{15, 14, 15, 31}),
                         [](const ::testing::TestParamInfo<MineCase>& p) {
                             const MineCase& c = p.param;
                             // Gives names such as 15x10At8. GoogleTest needs unique names, so two
                             // cases may not share both size and density.
                             return std::to_string(c.columns) + "x" + std::to_string(c.rows) +
                                    "At" + std::to_string(c.density);
                         });

TEST(ExtendedMath, RoundsHalvesToEven) {
    EXPECT_EQ(RoundHalfEven(0.5L), 0);
    EXPECT_EQ(RoundHalfEven(1.5L), 2);
    EXPECT_EQ(RoundHalfEven(2.5L), 2);
    EXPECT_EQ(RoundHalfEven(4.5L), 4);
    EXPECT_EQ(RoundHalfEven(2.4L), 2);
    EXPECT_EQ(RoundHalfEven(-0.6L), -1);
}

TEST(ChooseFieldSize, NoMinesKeepsDensity) {
    TestGame t;
    t.state.Density = 17;
    // Density -1 asks for no mines and must leave the stored 17 alone.
    ChooseFieldSize(t.game, -4, -4, -1);
    EXPECT_EQ(t.state.MineCount, 0);
    EXPECT_EQ(t.state.Density, 17);
}

TEST(ChooseFieldSize, RandomSpecsStayInTheirRanges) {
    TestGame t;
    bool sawSmall = false, sawLarge = false;
    for (int i = 0; i < 300; ++i) {
        // Zero asks for a random value: 1 to 100 for a side, 2 to 30 for the density. ASSERT stops
        // at the first bad draw instead of repeating the failure.
        ChooseFieldSize(t.game, 0, 0, 0);
        ASSERT_GE(t.state.Columns, 1);
        ASSERT_LE(t.state.Columns, 100);
        ASSERT_GE(t.state.Rows, 1);
        ASSERT_LE(t.state.Rows, 100);
        ASSERT_GE(t.state.Density, 2);
        ASSERT_LE(t.state.Density, 30);
        ASSERT_LT(t.state.MineCount, t.state.Columns * t.state.Rows);  // one square stays safe
        sawSmall |= t.state.Columns <= 10;
        sawLarge |= t.state.Columns >= 90;
        // Mixed signs: the width is drawn from 1 to 7, the height is fixed at 3.
        ChooseFieldSize(t.game, 7, -3, 5);
        ASSERT_GE(t.state.Columns, 1);
        ASSERT_LE(t.state.Columns, 7);
        ASSERT_EQ(t.state.Rows, 3);
    }
    EXPECT_TRUE(sawSmall && sawLarge);
}

TEST(StartField, GenerateCoversTheFieldAndPlacesFreshMines) {
    TestGame t;
    ChooseFieldSize(t.game, -15, -10, 8);
    // Stale counts and a lost game are set first, so that the resets checked below can be seen.
    t.state.FlagCount = 3;
    t.state.CorrectFlagCount = 2;
    t.state.BonusState = Bonus::GameLost;
    const auto before = t.state.FieldNumber;
    StartField(t.game, FieldSquares::Generate);
    EXPECT_EQ(MinedSquares(t.state.Grid), 12);
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 15; ++c) {
            EXPECT_EQ(t.state.Grid(c, r).Value, CellCovered);
            EXPECT_EQ(t.state.Grid(c, r).Changed, 1);
        }
    EXPECT_EQ(t.state.FlagCount, 0);
    EXPECT_EQ(t.state.CorrectFlagCount, 0);
    EXPECT_EQ(t.state.BonusState, Bonus::Available);
    EXPECT_EQ(t.state.AbortReveal, 1);
    EXPECT_GT(t.state.FieldNumber, before);
}

TEST(StartField, KeepLeavesTheFieldAsTheCallerFilledIt) {
    TestGame t;
    // The X is a flag on a mine and the only flag, so both flag counts must be 1 afterwards.
    t.SetField({"X?", "*1"});
    t.state.BonusState = Bonus::Used;
    t.state.AbortReveal = 0;
    const CellGrid before = t.state.Grid;
    const auto field = t.state.FieldNumber;
    StartField(t.game, FieldSquares::Keep);
    EXPECT_EQ(t.state.Grid, before);
    EXPECT_EQ(t.state.FlagCount, 1);
    EXPECT_EQ(t.state.CorrectFlagCount, 1);
    // Unlike Generate, Keep does not make the bonus available again.
    EXPECT_EQ(t.state.BonusState, Bonus::Used);
    EXPECT_EQ(t.state.AbortReveal, 1);
    EXPECT_GT(t.state.FieldNumber, field);
}

TEST(StartField, SmallAndFullFieldsEnd) {
    TestGame t;
    ChooseFieldSize(t.game, -1, -1, 30);
    StartField(t.game, FieldSquares::Generate);
    EXPECT_EQ(MinedSquares(t.state.Grid), 0);

    ChooseFieldSize(t.game, -2, -2, 100);
    StartField(t.game, FieldSquares::Generate);
    EXPECT_EQ(MinedSquares(t.state.Grid), 3);

    // A count above the squares (only a hand-made file could bring it) is
    // lowered so that placing the mines ends.
    t.state.MineCount = 9;
    StartField(t.game, FieldSquares::Generate);
    // All four squares may be mined here: StartField limits the count to the squares, while
    // ChooseFieldSize stops one below.
    EXPECT_EQ(MinedSquares(t.state.Grid), 4);
    EXPECT_EQ(t.state.MineCount, 4);
}

TEST(CellGrid, ResizeKeepsOverlapAndZeroesTheRest) {
    CellGrid g(2, 2);
    g(1, 1) = {5, 1, 1};
    g(2, 2) = {CellFlagged, 1, 0};
    // Row 2 falls away and column 3 is new: (1, 1) must survive, and (3, 1) must be all zero.
    g.Resize(3, 1);
    EXPECT_EQ(g(1, 1), (Cell{5, 1, 1}));
    EXPECT_EQ(g(3, 1), Cell{});
}

}  // namespace

// Which squares of a field its grid holds: all of them once the field is
// started, and never one past the grid while a new size waits for its
// field start.
TEST(HeldSquares, AreThoseOfBothTheSizeAndTheGrid) {
    struct Case {
        int gridColumns, gridRows, columns, rows;
        int heldColumns, heldRows;
    };
    const Case cases[] = {
        {15, 10, 15, 10, 15, 10},  // a started field
        {15, 10, 17, 11, 15, 10},  // the next level's size, grid not yet grown
        {15, 10, 4, 3, 4, 3},      // a smaller size chosen
        {0, 0, 5, 5, 0, 0},        // no grid yet
    };
    for (const Case& c : cases) {
        const CellGrid grid(c.gridColumns, c.gridRows);
        // Each side is the smaller of grid and field: a 15 x 10 grid with a 17 x 11 field holds 15
        // x 10.
        const HeldSquares held = SquaresHeld(grid, c.columns, c.rows);
        EXPECT_EQ(held.columns, c.heldColumns) << c.columns << "x" << c.rows;
        EXPECT_EQ(held.rows, c.heldRows) << c.columns << "x" << c.rows;
        // Squares count from 1, so the last held square is inside, but with no grid this asks for
        // (0, 0), which must be outside.
        EXPECT_TRUE(held.Contains(c.heldColumns, c.heldRows) == (c.heldColumns > 0));
        EXPECT_FALSE(held.Contains(c.heldColumns + 1, 1));
        EXPECT_FALSE(held.Contains(1, c.heldRows + 1));
        EXPECT_FALSE(held.Contains(0, 1));
    }
}
