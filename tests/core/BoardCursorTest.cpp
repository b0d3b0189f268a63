#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Code/Board/BoardCursor.h"
#include "Code/Board/CursorFrame.h"
#include "Code/Board/SquarePainter.h"
#include "Code/Field/Cell.h"
#include "tests/support/PixelCanvas.h"

namespace {

struct MoveCase {
    std::string name;
    Square from;
    CursorMove move;
    Square to;
};

// A field of 7 columns and 5 rows, a page of 2 rows.
TEST(BoardCursor, MovesStopAtTheEdges) {
    const std::vector<MoveCase> cases{
        {"left", {4, 3}, CursorMove::Left, {3, 3}},
        {"right", {4, 3}, CursorMove::Right, {5, 3}},
        {"up", {4, 3}, CursorMove::Up, {4, 2}},
        {"down", {4, 3}, CursorMove::Down, {4, 4}},
        {"left at the left edge", {1, 3}, CursorMove::Left, {1, 3}},
        {"right at the right edge", {7, 3}, CursorMove::Right, {7, 3}},
        {"up at the top edge", {4, 1}, CursorMove::Up, {4, 1}},
        {"down at the bottom edge", {4, 5}, CursorMove::Down, {4, 5}},
        {"no wrap from the row's end", {7, 2}, CursorMove::Right, {7, 2}},
        {"home", {4, 3}, CursorMove::RowStart, {1, 3}},
        {"end", {4, 3}, CursorMove::RowEnd, {7, 3}},
        {"ctrl+home", {4, 3}, CursorMove::FieldStart, {1, 1}},
        {"ctrl+end", {4, 3}, CursorMove::FieldEnd, {7, 5}},
        {"page up", {4, 4}, CursorMove::PageUp, {4, 2}},
        {"page down", {4, 2}, CursorMove::PageDown, {4, 4}},
        {"page up stops at the top", {4, 2}, CursorMove::PageUp, {4, 1}},
        {"page down stops at the bottom", {4, 4}, CursorMove::PageDown, {4, 5}},
        {"a square off the field comes back onto it", {9, 8}, CursorMove::Left, {7, 5}},
    };
    for (const MoveCase& c : cases) EXPECT_EQ(MoveCursor(c.from, c.move, 7, 5, 2), c.to) << c.name;
}

TEST(BoardCursor, PagesAreAtLeastOneRow) {
    EXPECT_EQ(MoveCursor({2, 3}, CursorMove::PageDown, 4, 6, 0), (Square{2, 4}));
    EXPECT_EQ(MoveCursor({2, 3}, CursorMove::PageUp, 4, 6, -3), (Square{2, 2}));
}

TEST(BoardCursor, SingleSquareFieldKeepsTheCursorOnIt) {
    for (CursorMove move : {CursorMove::Left, CursorMove::Right, CursorMove::Up, CursorMove::Down,
                            CursorMove::RowStart, CursorMove::RowEnd, CursorMove::FieldStart,
                            CursorMove::FieldEnd, CursorMove::PageUp, CursorMove::PageDown})
        EXPECT_EQ(MoveCursor({1, 1}, move, 1, 1, 10), (Square{1, 1}));
}

TEST(BoardCursor, Areas) {
    EXPECT_EQ(FieldArea(15, 10), (SquareArea{1, 1, 15, 10}));
    EXPECT_EQ(ViewArea(3, 5, 10, 8), (SquareArea{4, 6, 13, 13}));
    EXPECT_TRUE(ViewArea(0, 0, 0, 4).Empty());
    EXPECT_TRUE(ViewArea(3, 5, 10, 8).Contains({4, 6}));
    EXPECT_TRUE(ViewArea(3, 5, 10, 8).Contains({13, 13}));
    EXPECT_FALSE(ViewArea(3, 5, 10, 8).Contains({3, 6}));
    EXPECT_FALSE(ViewArea(3, 5, 10, 8).Contains({4, 14}));
    // The first square in view is the area's first corner.
    const SquareArea view = ViewArea(3, 5, 10, 8);
    EXPECT_EQ((Square{view.firstColumn, view.firstRow}), (Square{4, 6}));
}

TEST(BoardCursor, ClampingKeepsTheNearestSquare) {
    const SquareArea field = FieldArea(6, 4);
    EXPECT_EQ(ClampToArea({3, 2}, field), (Square{3, 2}));
    EXPECT_EQ(ClampToArea({30, 2}, field), (Square{6, 2}));
    EXPECT_EQ(ClampToArea({3, 40}, field), (Square{3, 4}));
    EXPECT_EQ(ClampToArea({0, -2}, field), (Square{1, 1}));
    EXPECT_EQ(ClampToArea({9, 9}, ViewArea(2, 3, 4, 4)), (Square{6, 7}));
    // An empty area (a field without squares) leaves the square alone.
    EXPECT_EQ(ClampToArea({3, 2}, FieldArea(0, 5)), (Square{3, 2}));
}

struct ScrollCase {
    std::string name;
    Square square;
    ScrollPositions now;
    ScrollPositions expected;
};

// A view of 10 columns and 8 rows.
TEST(BoardCursor, ScrollsAsLittleAsNeeded) {
    const std::vector<ScrollCase> cases{
        {"in view: no scroll", {5, 5}, {0, 0}, {0, 0}},
        {"last column in view", {10, 8}, {0, 0}, {0, 0}},
        {"one column past the right edge", {11, 3}, {0, 0}, {1, 0}},
        {"one row past the bottom", {3, 9}, {0, 0}, {0, 1}},
        {"far right and down", {40, 30}, {0, 0}, {30, 22}},
        {"one column before the left edge", {5, 10}, {5, 4}, {4, 4}},
        {"one row above the top", {8, 4}, {5, 4}, {5, 3}},
        {"back to the first square", {1, 1}, {20, 20}, {0, 0}},
        {"first square in a scrolled view", {6, 5}, {5, 4}, {5, 4}},
    };
    for (const ScrollCase& c : cases)
        EXPECT_EQ(ScrollToShow(c.square, c.now, 10, 8), c.expected) << c.name;
    // A view without squares does not move.
    EXPECT_EQ(ScrollToShow({9, 9}, {2, 3}, 0, 0), (ScrollPositions{2, 3}));
}

TEST(BoardCursor, DevicePixelsAreWhole) {
    EXPECT_EQ(ToDevicePixels(24, 48, 48, 72, 1.0), (DeviceRect{24, 48, 48, 72}));
    EXPECT_EQ(ToDevicePixels(24, 48, 48, 72, 2.0), (DeviceRect{48, 96, 96, 144}));
    EXPECT_EQ(ToDevicePixels(24, 48, 48, 72, 1.5), (DeviceRect{36, 72, 72, 108}));
    // 1.25: 17 x 1.25 = 21.25 goes to 21, 33 x 1.25 = 41.25 to 41.
    EXPECT_EQ(ToDevicePixels(17, 33, 33, 49, 1.25), (DeviceRect{21, 41, 41, 61}));
    EXPECT_EQ(CursorRingWidth(1.0), 1);
    EXPECT_EQ(CursorRingWidth(1.25), 1);
    EXPECT_EQ(CursorRingWidth(1.5), 2);
    EXPECT_EQ(CursorRingWidth(2.0), 2);
    EXPECT_EQ(CursorRingWidth(3.0), 3);
    EXPECT_EQ(CursorRingWidth(0.5), 1);
}

const Colour kOutside{1, 2, 3};

// Which ring of the frame a pixel of the box belongs to: 0 the outer one
// (one ring wide), 1 the inner one (two rings wide), -1 none.
int RingAt(const DeviceRect& box, int ring, int x, int y) {
    const int fromEdge =
        std::min({x - box.left, y - box.top, box.right - 1 - x, box.bottom - 1 - y});
    if (fromEdge < 0) return -1;
    if (fromEdge < ring) return 0;
    if (fromEdge < 3 * ring) return 1;
    return -1;
}

struct FaceCase {
    std::string name;
    Cell cell;
};

// The frame shows on every kind of square (covered, opened, flagged,
// question-marked) in its two colours, a white ring outside a black one
// twice as wide, at every scale, and changes no other pixel, nor what the
// square draws as text or picture.
TEST(BoardCursor, FrameOnAnySquareChangesNothingElse) {
    const std::vector<FaceCase> faces{
        {"covered", Cell{CellCovered, 0, 0}},
        {"opened, empty", Cell{0, 0, 0}},
        {"opened, count 3", Cell{3, 0, 0}},
        {"flagged", Cell{CellFlagged, 0, 0}},
        {"question mark", Cell{CellQuestioned, 0, 0}},
    };
    for (const double scale : {1.0, 1.5, 2.0}) {
        for (const FaceCase& face : faces) {
            SCOPED_TRACE(face.name + " at scale " + std::to_string(scale));
            // The square at (24, 24) of a 72 x 72 board, painted in device
            // pixels as the painter scales it: 24 board pixels a square.
            const int size = static_cast<int>(24 * scale);
            const int width = static_cast<int>(72 * scale);
            PixelCanvas plain(width, width, kOutside);
            PixelCanvas framed(width, width, kOutside);
            const DeviceRect box = ToDevicePixels(24, 24, 48, 48, scale);
            for (PixelCanvas* canvas : {&plain, &framed}) {
                // At scale 1 the painter's own bevels; at other scales a
                // plain fill of the square's size stands in for them.
                if (scale == 1.0) {
                    PaintCell(face.cell, 24, *canvas, 24, 24);
                } else {
                    canvas->SetBrushColour(face.cell.Value < 0 ? kButtonHighlight : kButtonShadow);
                    canvas->FillRect(box.left, box.top, box.left + size, box.top + size);
                }
            }
            const int ring = CursorRingWidth(scale);
            PaintCursorFrame(framed, box, ring);
            int outer = 0, inner = 0;
            for (int y = 0; y < width; ++y) {
                for (int x = 0; x < width; ++x) {
                    switch (RingAt(box, ring, x, y)) {
                    case 0:
                        ASSERT_EQ(framed.At(x, y), (Colour{255, 255, 255})) << x << "," << y;
                        ++outer;
                        break;
                    case 1:
                        ASSERT_EQ(framed.At(x, y), (Colour{0, 0, 0})) << x << "," << y;
                        ++inner;
                        break;
                    default:
                        ASSERT_EQ(framed.At(x, y), plain.At(x, y)) << x << "," << y;
                    }
                }
            }
            // Both rings go all the way round.
            EXPECT_EQ(outer, 4 * ring * (size - ring));
            EXPECT_EQ(inner, 4 * (2 * ring) * (size - 4 * ring));
            EXPECT_EQ(framed.drawn.size(), plain.drawn.size());
        }
    }
}

}  // namespace
