// The board's colours, measured: the digits against their squares, the
// digits against each other as colour-blind players see them, the covered
// and opened faces, and the cursor's frame against everything it may lie
// on. The table it prints is the one the README's figures come from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "Code/Board/BoardTables.h"
#include "Code/Board/ColourVision.h"
#include "Code/Board/CursorFrame.h"
#include "Code/Board/SquarePainter.h"
#include "Code/Board/Zoom.h"
#include "Code/Field/Cell.h"
#include "tests/support/PixelCanvas.h"

namespace {

const char* Name(Vision vision) {
    switch (vision) {
    case Vision::Normal:
        return "normal";
    case Vision::Protanopia:
        return "protanopia";
    case Vision::Deuteranopia:
        return "deuteranopia";
    case Vision::Tritanopia:
        return "tritanopia";
    }
    return "?";
}

constexpr Vision kVisions[] = {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia,
                               Vision::Tritanopia};

// Every digit against the opened square it stands on: the board's own
// colours as they were, and the contrast option's, which keep 4.5 : 1.
TEST(HighContrast, EveryDigitStandsOutFromItsSquare) {
    std::printf("digit  normal colour    ratio   contrast option  ratio\n");
    for (std::size_t digit = 1; digit <= 8; ++digit) {
        const Colour before = NormalSquareColours.digits[digit];
        const Colour after = HighContrastSquareColours.digits[digit];
        const double beforeRatio = ContrastRatio(before, NormalSquareColours.openedFace);
        const double afterRatio = ContrastRatio(after, HighContrastSquareColours.openedFace);
        std::printf("%zu      (%3d,%3d,%3d)  %5.2f   (%3d,%3d,%3d)    %5.2f\n", digit, before.r,
                    before.g, before.b, beforeRatio, after.r, after.g, after.b, afterRatio);
        EXPECT_GE(afterRatio, 4.5) << "digit " << digit;
    }
    // The question mark on its covered square too.
    EXPECT_GE(
        ContrastRatio(HighContrastSquareColours.question, HighContrastSquareColours.coveredFace),
        4.5);
}

// No two digits share a colour, and each two stay at least 8 apart in
// CIEDE2000 with normal sight and under the three full colour blindnesses.
TEST(HighContrast, DigitsStayApartForColourBlindPlayers) {
    const auto& digits = HighContrastSquareColours.digits;
    for (const Vision vision : kVisions) {
        double smallest = 1e9;
        std::size_t first = 0, second = 0;
        for (std::size_t i = 1; i <= 8; ++i) {
            for (std::size_t j = i + 1; j <= 8; ++j) {
                EXPECT_FALSE(digits[i] == digits[j]) << i << " and " << j;
                const double distance = SeenDistance(vision, digits[i], digits[j]);
                EXPECT_GE(distance, 8.0) << Name(vision) << ": " << i << " and " << j;
                if (distance < smallest) {
                    smallest = distance;
                    first = i;
                    second = j;
                }
            }
        }
        std::printf("%-13s smallest distance %.2f (%zu and %zu)\n", Name(vision), smallest, first,
                    second);
    }
}

// The board's own colours fail all three: "7" and "8" share a colour, "4"
// and "6" hardly stand out from the square, and "2" and "3" come close for
// a protanope. The measures see that.
TEST(HighContrast, TheNormalColoursWouldNotPass) {
    const auto& digits = NormalSquareColours.digits;
    EXPECT_TRUE(digits[7] == digits[8]);
    EXPECT_LT(ContrastRatio(digits[4], NormalSquareColours.openedFace), 1.5);
    EXPECT_LT(ContrastRatio(digits[6], NormalSquareColours.openedFace), 1.5);
    EXPECT_LT(SeenDistance(Vision::Protanopia, digits[2], digits[3]), 8.0);
}

// Covered squares (flagged and questioned ones are covered squares with a
// picture or a mark on them) and opened ones differ by at least 3 : 1 in
// their faces; flagged and questioned ones by what is drawn on them, the
// flag being the one made for the grey face (the window tests measure it).
TEST(HighContrast, SquareKindsDifferByShapeOrContrast) {
    const SquareColours& c = HighContrastSquareColours;
    EXPECT_GE(ContrastRatio(c.coveredFace, c.openedFace), 3.0);
    struct Kind {
        Cell cell;
        Colour face;
        std::string mark;
    };
    for (const Kind& kind :
         {Kind{{CellCovered, 1, 0}, c.coveredFace, ""},
          Kind{{CellFlagged, 1, 0}, c.coveredFace, "contrast flag"},
          Kind{{CellQuestioned, 1, 0}, c.coveredFace, "?"}, Kind{{0, 1, 0}, c.openedFace, ""}})
    {
        for (const int percent : {100, 200, 400}) {
            const int size = BoardSquarePixels(percent);
            PixelCanvas canvas(size, size, {1, 2, 3});
            PaintCell(kind.cell, size, canvas, 0, 0, c);
            EXPECT_EQ(canvas.At(size / 2, size / 2), kind.face) << kind.mark << " " << percent;
            if (kind.mark.empty()) {
                EXPECT_TRUE(canvas.drawn.empty()) << percent;
            } else {
                ASSERT_EQ(canvas.drawn.size(), 1u) << kind.mark;
                EXPECT_EQ(canvas.drawn[0].what, kind.mark);
            }
        }
    }
}

// The cursor's frame is a white ring around a black one: whatever it lies
// on, one of them stands out by at least 3 : 1, in either set of colours,
// and both rings are whole device pixels at every zoom and scale.
TEST(HighContrast, CursorFrameStandsOutEverywhere) {
    EXPECT_GE(ContrastRatio(kCursorOuter, kCursorInner), 3.0);
    for (const SquareColours* colours : {&NormalSquareColours, &HighContrastSquareColours}) {
        std::vector<Colour> under{colours->coveredFace,
                                  colours->coveredTopLeft,
                                  colours->coveredBottomRight,
                                  colours->openedFace,
                                  colours->openedTopLeft,
                                  colours->openedBottomRight,
                                  colours->question,
                                  kButtonFace,
                                  kRed};
        under.insert(under.end(), colours->digits.begin() + 1, colours->digits.end());
        for (const Colour colour : under) {
            const double best =
                std::max(ContrastRatio(kCursorOuter, colour), ContrastRatio(kCursorInner, colour));
            EXPECT_GE(best, 3.0) << int(colour.r) << "," << int(colour.g) << "," << int(colour.b);
        }
    }
    for (const double scale : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        int before = 0;
        for (int percent = kZoomMinimum; percent <= kZoomMaximum; percent += kZoomStep) {
            const int ring = CursorRingWidth(scale * ZoomFactor(BoardSquarePixels(percent)));
            EXPECT_GE(ring, 1) << scale << " at " << percent;
            EXPECT_GE(ring, before) << scale << " at " << percent;
            before = ring;
        }
        EXPECT_EQ(CursorRingWidth(scale * ZoomFactor(BoardSquarePixels(100))),
                  CursorRingWidth(scale));
        EXPECT_GE(CursorRingWidth(scale * ZoomFactor(BoardSquarePixels(400))),
                  4 * CursorRingWidth(scale) - 2);
    }
}

}  // namespace
