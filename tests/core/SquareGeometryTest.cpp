// The board's one rule for pixels and squares: which square a pixel lies
// on, where a square's corner and centre are, in a scrolled view too.
#include <gtest/gtest.h>

#include <ostream>

#include "Code/Board/SquareGeometry.h"
#include "tests/support/CaseName.h"

static void PrintTo(const Square& s, std::ostream* out) {
    *out << "(column " << s.column << ", row " << s.row << ")";
}
static void PrintTo(const BoardPixel& p, std::ostream* out) {
    *out << "(x " << p.x << ", y " << p.y << ")";
}

namespace {

struct GeometryCase {
    const char* name;
    int cellSize;
    int horizontal, vertical;  // columns and rows scrolled out of view
    BoardPixel pixel;
    Square square;      // the square under pixel
    BoardPixel corner;  // that square's top-left pixel
    friend void PrintTo(const GeometryCase& c, std::ostream* out) { *out << c.name; }
};

class SquareGeometryTest : public ::testing::TestWithParam<GeometryCase> {};

// The square under a pixel, its corner and its centre agree.
TEST_P(SquareGeometryTest, Agrees) {
    const GeometryCase& c = GetParam();
    const Square square = SquareAtPixel(c.cellSize, c.horizontal, c.vertical, c.pixel.x, c.pixel.y);
    EXPECT_EQ(square, c.square);
    const BoardPixel corner = SquareCorner(c.cellSize, c.horizontal, c.vertical, square);
    EXPECT_EQ(corner, c.corner);
    // A pixel on the board lies within its square; one just left of or
    // above it belongs to the first square in view.
    if (c.pixel.x >= 0) {
        EXPECT_LE(corner.x, c.pixel.x);
        EXPECT_LT(c.pixel.x, corner.x + c.cellSize);
    }
    if (c.pixel.y >= 0) {
        EXPECT_LE(corner.y, c.pixel.y);
        EXPECT_LT(c.pixel.y, corner.y + c.cellSize);
    }
    const BoardPixel centre = SquareCentre(c.cellSize, c.horizontal, c.vertical, square);
    EXPECT_EQ(centre, (BoardPixel{corner.x + c.cellSize / 2, corner.y + c.cellSize / 2}));
    EXPECT_EQ(SquareAtPixel(c.cellSize, c.horizontal, c.vertical, centre.x, centre.y), square);
}

INSTANTIATE_TEST_SUITE_P(
    , SquareGeometryTest,
    ::testing::Values(
        GeometryCase{"TopLeftPixel", 24, 0, 0, {0, 0}, {1, 1}, {0, 0}},
        GeometryCase{"LastPixelOfTheFirstSquare", 24, 0, 0, {23, 23}, {1, 1}, {0, 0}},
        GeometryCase{"FirstPixelOfTheNextSquare", 24, 0, 0, {24, 47}, {2, 2}, {24, 24}},
        GeometryCase{"JustLeftOfTheBoard", 24, 0, 0, {-1, 5}, {1, 1}, {0, 0}},
        GeometryCase{"JustAboveTheBoard", 24, 0, 0, {30, -23}, {2, 1}, {24, 0}},
        GeometryCase{"Scrolled", 24, 3, 5, {50, 10}, {6, 6}, {48, 0}},
        GeometryCase{"ScrolledJustAboveLeft", 24, 3, 5, {-23, -1}, {4, 6}, {0, 0}},
        GeometryCase{
            "LastSquareOfTheLargestField", 24, 240, 240, {221, 239}, {250, 250}, {216, 216}},
        GeometryCase{"OddSquareSize", 15, 1, 0, {44, 15}, {4, 2}, {30, 15}}),
    CaseName<GeometryCase>);

// A square scrolled out of view has its corner off the board.
TEST(SquareGeometry, ScrolledAwayCornerLiesOffTheBoard) {
    EXPECT_EQ(SquareCorner(24, 3, 5, {2, 6}), (BoardPixel{-48, 0}));
    EXPECT_EQ(SquareCorner(24, 3, 5, {4, 1}), (BoardPixel{0, -120}));
}

}  // namespace

// The squares a pixel view reaches and those a pixel rectangle touches, for
// squares that share a one-pixel outline with their neighbours.
TEST(SquareGeometry, PixelViewsReachAndTouchOutlinedSquares) {
    struct Case {
        int cellSize, left, top, width, height;
        SquareArea reached;
    };
    const Case reach[] = {
        {16, 0, 0, 552, 422, {1, 1, 36, 28}},    // 34 whole columns, one part, one more
        {16, 15, 31, 552, 422, {1, 2, 36, 29}},  // scrolled short of a whole square
        {24, 48, 0, 100, 50, {3, 1, 8, 4}},      // another square size
    };
    for (const Case& c : reach)
        EXPECT_EQ(SquaresReached(c.cellSize, c.left, c.top, c.width, c.height), c.reached)
            << c.cellSize << " " << c.left << "," << c.top;
    // A shared outline touches both squares; nothing left of pixel 0.
    EXPECT_EQ(OutlinedSquaresTouching(16, 16, 0, 17, 1), (SquareArea{1, 1, 2, 1}));
    EXPECT_EQ(OutlinedSquaresTouching(16, 17, 17, 32, 32), (SquareArea{2, 2, 2, 2}));
    EXPECT_EQ(OutlinedSquaresTouching(16, -5, -5, 0, 0), (SquareArea{1, 1, 0, 0}));
}
