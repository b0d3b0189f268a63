/*
 * Checks what painting leaves on a canvas, from the bevel of one square to a scrolled view with
 * the spade over it. The tests read two records of PixelCanvas: At gives the colour of a pixel,
 * and drawn lists the texts and pictures with their positions, in drawing order. Every canvas
 * starts out filled with kOutside, so a pixel that still has this colour shows where painting
 * stopped.
 */
#include <gtest/gtest.h>

#include "Code/Board/SquarePainter.h"
#include "Code/Field/Cell.h"
#include "tests/support/FakeBoardHost.h"
#include "tests/support/PixelCanvas.h"

namespace {

const Colour kOutside{1, 2, 3};

void ExpectBevel(const PixelCanvas& c, Colour topLeft, Colour bottomRight) {
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(c.At(i, 0), topLeft) << "top row " << i;
        EXPECT_EQ(c.At(0, i), topLeft) << "left column " << i;
    }
    // Starts at 1 because the corners (0, 23) and (23, 0) belong to the top-left colour, as the
    // loop above expects.
    for (int i = 1; i < 24; ++i) {
        EXPECT_EQ(c.At(i, 23), bottomRight) << "bottom row " << i;
        EXPECT_EQ(c.At(23, i), bottomRight) << "right column " << i;
    }
    // ASSERT leaves this helper at the first wrong pixel instead of reporting up to 484 of them;
    // the calling test still goes on.
    for (int y = 1; y <= 22; ++y)
        for (int x = 1; x <= 22; ++x) ASSERT_EQ(c.At(x, y), kButtonFace) << x << "," << y;
    EXPECT_EQ(c.At(24, 24), kOutside);  // right and bottom are exclusive
}

TEST(Bevels, RaisedAndSunkenPixels) {
    PixelCanvas raised(25, 25, kOutside);
    DrawRaisedSquare(raised, 0, 0, 24, 24, kButtonFace);
    ExpectBevel(raised, kButtonHighlight, kButtonShadow);

    PixelCanvas sunken(25, 25, kOutside);
    DrawSunkenSquare(sunken, 0, 0, 24, 24, kButtonFace);
    ExpectBevel(sunken, kButtonShadow, kButtonHighlight);
}

struct FaceCase {
    Cell cell;
    bool raised;
    std::string what;  // text or picture, "" for none
    Colour colour;     // font colour of a text
    int dx, dy;        // where it goes, relative to the square
};

TEST(PaintSquare, EachFace) {
    const std::vector<FaceCase> cases = {
        {{CellCovered, 1, 0}, true, "", {}, 0, 0},
        {{CellCovered, 1, 1}, true, "", {}, 0, 0},  // a covered mine tells nothing
        {{CellFlagged, 1, 0}, true, "flag", {}, -6, -4},
        {{CellQuestioned, 1, 0}, true, "?", kBlack, 9, 5},
        {{0, 1, 0}, false, "", {}, 0, 0},
        {{1, 1, 0}, false, "1", {0, 0, 255}, 9, 5},
        {{3, 1, 0}, false, "3", {255, 0, 0}, 9, 5},
        {{7, 1, 0}, false, "7", {255, 0, 255}, 9, 5},
        {{8, 1, 0}, false, "8", {255, 0, 255}, 9, 5},
        {{CellMineShown, 1, 1}, false, "mine", {}, -4, -4},
        {{CellMineShown, 1, 0}, false, "", {}, 0, 0},  // hand-made: no mine under it
        {{42, 1, 0}, false, "", {}, 0, 0},             // hand-made: no colour looked up
    };
    for (const FaceCase& c : cases) {
        GameState s;
        s.CellSize = 24;
        s.Columns = s.Rows = 2;
        s.Grid.Resize(2, 2);
        s.Grid(2, 1) = c.cell;
        PixelCanvas canvas(60, 60, kOutside);
        // The square's corner is at (24, 10), so the flag with its offset of (-6, -4) is expected
        // at (18, 6), outside the square's own edges.
        PaintSquare(s, canvas, 2, 1, 24, 10);
        EXPECT_EQ(canvas.At(24, 10), c.raised ? kButtonHighlight : kButtonShadow) << c.cell.Value;
        if (c.what.empty()) {
            EXPECT_TRUE(canvas.drawn.empty()) << c.cell.Value;
            continue;
        }
        // Must stop here on a wrong count, since drawn[0] is read next.
        ASSERT_EQ(canvas.drawn.size(), 1u) << c.cell.Value;
        EXPECT_EQ(canvas.drawn[0].what, c.what);
        EXPECT_EQ(canvas.drawn[0].x, 24 + c.dx);
        EXPECT_EQ(canvas.drawn[0].y, 10 + c.dy);
        // Only the one-character texts have a font colour to compare; "flag" and "mine" are
        // pictures.
        if (c.what.size() == 1) {
            EXPECT_EQ(canvas.drawn[0].colour, c.colour) << c.what;
        }
    }
}

TEST(PaintView, DrawsTheScrolledViewWithinTheField) {
    GameState s;
    s.CellSize = 24;
    s.Columns = 4;
    s.Rows = 3;
    s.Grid.Resize(4, 3);
    // Each square's digit is its column number, so a drawn digit tells which column was painted.
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c) s.Grid(c, r) = {static_cast<std::int16_t>(c), 1, 0};
    s.ViewColumns = 3;  // a stale view, one column wider than what is left
    s.ViewRows = 3;
    PixelCanvas canvas(100, 100, kOutside);
    // The spade digs into (3, 2), which showed a question mark before.
    PaintView(s, canvas, 2, 0, 0, 0, 100, 100, SpadeOverlay{3, 2, {CellQuestioned, 1, 0}});
    // Columns 3 and 4 in view; the third view column would be column 5.
    std::vector<std::string> seen;
    for (const auto& d : canvas.drawn)
        seen.push_back(d.what + "@" + std::to_string(d.x) + "," + std::to_string(d.y));
    // Row by row, left to right: column 4 is the second in view, so its digit stands at 24 + 9 =
    // 33. In row 2 the overlay's question mark replaces the grid's 3, and the spade follows before
    // column 4 is painted.
    EXPECT_EQ(seen, (std::vector<std::string>{"3@9,5", "4@33,5", "?@9,29", "spade@-3,20", "4@33,29",
                                              "3@9,53", "4@33,53"}));
    // Column 5 would begin at 2 * 24 = 48.
    EXPECT_EQ(canvas.At(48, 0), kOutside);
}

}  // namespace
