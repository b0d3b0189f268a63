// The board's zoom: its steps, the square sizes and the parts of a square
// at each, the window fitted to them, the reveal's pause that follows, and
// the editor's squares.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BenutzerFrm/Field/EditorPainter.h"
#include "Code/Board/BoardTables.h"
#include "Code/Board/BoardView.h"
#include "Code/Board/SquarePainter.h"
#include "Code/Board/WindowFitting.h"
#include "Code/Board/Zoom.h"
#include "Code/Rules/FieldSize.h"
#include "Code/Rules/Reveal.h"
#include "Code/Rules/StartField.h"
#include "Code/Rules/StartUp.h"
#include "tests/support/FakeBoardHost.h"
#include "tests/support/PixelCanvas.h"

namespace {

// Every zoom the game offers.
std::vector<int> Zooms() {
    std::vector<int> zooms;
    for (int percent = kZoomMinimum; percent <= kZoomMaximum; percent += kZoomStep)
        zooms.push_back(percent);
    return zooms;
}

struct StepCase {
    int percent;
    int valid, in, out;
};

TEST(Zoom, StepsStayInTheRange) {
    for (const StepCase c :
         {StepCase{100, 100, 125, 100}, StepCase{125, 125, 150, 100}, StepCase{375, 375, 400, 350},
          StepCase{400, 400, 400, 375}, StepCase{0, 100, 125, 100}, StepCase{-50, 100, 125, 100},
          StepCase{130, 125, 150, 100}, StepCase{990, 400, 400, 375}})
    {
        EXPECT_EQ(ValidZoom(c.percent), c.valid) << c.percent;
        EXPECT_EQ(ZoomedIn(c.percent), c.in) << c.percent;
        EXPECT_EQ(ZoomedOut(c.percent), c.out) << c.percent;
    }
    EXPECT_EQ(ZoomAfter(ZoomChange::In, 200), 225);
    EXPECT_EQ(ZoomAfter(ZoomChange::Out, 200), 175);
    EXPECT_EQ(ZoomAfter(ZoomChange::Normal, 325), 100);
    EXPECT_EQ(Zooms().size(), 13u);
}

// Each step gives whole squares, 24 and 16 pixels at 100 % and four times
// that at 400 %, every step larger than the one before.
TEST(Zoom, SquaresAreWholePixelsAtEveryStep) {
    EXPECT_EQ(BoardSquarePixels(100), 24);
    EXPECT_EQ(EditorSquarePixels(100), 16);
    EXPECT_EQ(BoardSquarePixels(400), 96);
    EXPECT_EQ(EditorSquarePixels(400), 64);
    int board = 0, editor = 0;
    for (const int percent : Zooms()) {
        EXPECT_EQ(BoardSquarePixels(percent) * 100, 24 * percent) << percent;
        EXPECT_EQ(EditorSquarePixels(percent) * 100, 16 * percent) << percent;
        EXPECT_GT(BoardSquarePixels(percent), board) << percent;
        EXPECT_GT(EditorSquarePixels(percent), editor) << percent;
        board = BoardSquarePixels(percent);
        editor = EditorSquarePixels(percent);
    }
}

// At 100 % a square is laid out as ever; at every step its parts are the
// normal ones scaled and rounded, the bevel never thinner than a pixel,
// and the text's box within the square.
TEST(Zoom, SquarePartsScaleTogether) {
    const SquareLayout normal;
    EXPECT_EQ(LayoutOfSquare(24), normal);
    const SquareLayout doubled = LayoutOfSquare(48);
    EXPECT_EQ(doubled.bevel, 2);
    EXPECT_EQ(doubled.textPixels, 22);
    EXPECT_EQ(doubled.textLeft, 18);
    EXPECT_EQ(doubled.textTop, 10);
    EXPECT_EQ(doubled.picture, 64);
    EXPECT_EQ(doubled.flagLeft, -12);
    EXPECT_EQ(doubled.spadeLeft, -6);
    const SquareLayout fourfold = LayoutOfSquare(96);
    EXPECT_EQ(fourfold.bevel, 4);
    EXPECT_EQ(fourfold.textPixels, 44);
    EXPECT_EQ(fourfold.picture, 128);
    EXPECT_EQ(fourfold.mineTop, -16);
    for (const int percent : Zooms()) {
        const int size = BoardSquarePixels(percent);
        const SquareLayout layout = LayoutOfSquare(size);
        const double scale = size / 24.0;
        EXPECT_GE(layout.bevel, 1) << percent;
        EXPECT_NEAR(layout.bevel, scale, 0.5) << percent;
        EXPECT_NEAR(layout.textPixels, 11 * scale, 0.5) << percent;
        EXPECT_NEAR(layout.textLeft, 9 * scale, 0.5) << percent;
        EXPECT_NEAR(layout.flagLeft, -6 * scale, 0.5) << percent;
        EXPECT_EQ(layout.picture * 24, 32 * size) << percent;
        EXPECT_LT(layout.textTop + layout.textPixels, size) << percent;
    }
}

const Colour kOutside{1, 2, 3};

// A square painted at 200 %: bevels two pixels wide, the digit and the
// pictures where the normal ones stand, scaled.
TEST(Zoom, PaintsAScaledSquare) {
    PixelCanvas raised(49, 49, kOutside);
    PaintCell({CellCovered, 1, 0}, 48, raised, 0, 0);
    for (int i = 0; i < 48; ++i) {
        for (const int edge : {0, 1}) {
            if (i < 48 - edge) {
                EXPECT_EQ(raised.At(i, edge), kButtonHighlight) << "top " << edge << ", " << i;
                EXPECT_EQ(raised.At(edge, i), kButtonHighlight) << "left " << edge << ", " << i;
            }
        }
    }
    for (int i = 2; i < 48; ++i) {
        EXPECT_EQ(raised.At(i, 47), kButtonShadow) << "bottom " << i;
        EXPECT_EQ(raised.At(i, 46), kButtonShadow) << "bottom inner " << i;
        EXPECT_EQ(raised.At(47, i), kButtonShadow) << "right " << i;
        EXPECT_EQ(raised.At(46, i), kButtonShadow) << "right inner " << i;
    }
    for (int y = 2; y < 46; ++y)
        for (int x = 2; x < 46; ++x) ASSERT_EQ(raised.At(x, y), kButtonFace) << x << "," << y;
    EXPECT_EQ(raised.At(48, 48), kOutside);

    PixelCanvas digit(60, 60, kOutside);
    PaintCell({3, 1, 0}, 48, digit, 5, 7);
    ASSERT_EQ(digit.drawn.size(), 1u);
    EXPECT_EQ(digit.drawn[0].what, "3");
    EXPECT_EQ(digit.drawn[0].x, 5 + 18);
    EXPECT_EQ(digit.drawn[0].y, 7 + 10);
    EXPECT_EQ(digit.At(5, 7), kButtonShadow);
    EXPECT_EQ(digit.At(6, 8), kButtonShadow);  // the sunken bevel, two pixels

    PixelCanvas flag(60, 60, kOutside);
    PaintCell({CellFlagged, 1, 0}, 48, flag, 20, 20);
    ASSERT_EQ(flag.drawn.size(), 1u);
    EXPECT_EQ(flag.drawn[0].what, "flag");
    EXPECT_EQ(flag.drawn[0].x, 20 - 12);
    EXPECT_EQ(flag.drawn[0].y, 20 - 8);
    EXPECT_EQ(flag.drawn[0].size, 64);

    // At 100 % the pictures keep their own size.
    PixelCanvas mine(60, 60, kOutside);
    PaintCell({CellMineShown, 1, 1}, 24, mine, 20, 20);
    ASSERT_EQ(mine.drawn.size(), 1u);
    EXPECT_EQ(mine.drawn[0].size, kPictureSize);
    EXPECT_EQ(mine.drawn[0].x, 16);
}

// A zoomed board: the window fits the larger squares as it fits a field,
// the setting is stored, and the pause follows the zoomed squares.
TEST(ZoomBoard, FitsTheWindowStoresTheZoomAndFeedsThePause) {
    TestGame t;
    ChooseFieldSize(t.game, -15, -10, 8);
    StartField(t.game, FieldSquares::Generate);
    EXPECT_EQ(t.board.window.width, 396);
    EXPECT_EQ(t.board.window.height, 426);
    EXPECT_FLOAT_EQ(static_cast<float>(t.state.RevealPause), 0.045f);

    ZoomBoard(t.game, 200);
    EXPECT_EQ(t.state.CellSize, 48);
    EXPECT_EQ(t.board.window.width, 72 + 48 * 15);
    EXPECT_EQ(t.board.window.height, 72 + 48 * 10 + 150);
    EXPECT_EQ(t.funky.settings.zoomPercent, 200);
    EXPECT_EQ(t.platform.settingsStore.values["Ansicht/Zoom"], "200");
    EXPECT_EQ(t.state.ViewColumns, 15);
    EXPECT_EQ(t.state.ViewRows, 10);
    // The view's share of a 1024 x 768 screen in 48-pixel squares, as the
    // pause's formula has it.
    EXPECT_EQ(PauseIndex({1024, 768}, 48, 15, 10, 8), 5);
    EXPECT_FLOAT_EQ(static_cast<float>(t.state.RevealPause), 0.03f);
    EXPECT_TRUE(t.board.reports.back().wholeView);

    ZoomBoard(t.game, ZoomAfter(ZoomChange::Normal, 200));
    EXPECT_EQ(t.state.CellSize, 24);
    EXPECT_EQ(t.board.window.width, 396);
    EXPECT_EQ(t.board.window.height, 426);
    EXPECT_FLOAT_EQ(static_cast<float>(t.state.RevealPause), 0.045f);
    EXPECT_EQ(t.platform.settingsStore.values["Ansicht/Zoom"], "100");
}

// The game starts at the stored zoom, and at 100 % as ever.
TEST(ZoomBoard, StartUpTakesTheStoredZoom) {
    struct Host : StartUpHost {
        void ShowInformation() override {}
        void HideSaveCommand() override {}
    };
    for (const int percent : {100, 150, 400}) {
        TestGame t;
        // The window system keeps the window within the screen.
        t.board.window.maxWidth = 1024;
        t.board.window.maxHeight = 768;
        t.platform.settingsStore.values["Ansicht/Zoom"] = std::to_string(percent);
        t.funky.settings = LoadSettings(t.platform.settingsStore);
        Host host;
        StartUpGame(t.game, host);
        EXPECT_EQ(t.state.CellSize, BoardSquarePixels(percent)) << percent;
        if (percent == 100) {
            EXPECT_EQ(t.board.window.width, 388);
            EXPECT_EQ(t.board.window.height, 418);
        } else {
            const int size = BoardSquarePixels(percent);
            const int margin = size * 3 / 2;
            EXPECT_EQ(t.board.window.width, std::min(margin + size * 15, 1024)) << percent;
        }
    }
}

// A zoom during a reveal's pause: the reveal goes on to its end, painting
// at the new size and pausing as the new size has it.
TEST(ZoomBoard, RevealGoesOnThroughAZoom) {
    TestGame t;
    t.SetField({".....", ".....", "....."});
    t.state.LastButton = MouseButton::Left;
    UpdateViewport(t.game);
    const double before = t.state.RevealPause;
    double after = 0;
    t.platform.duringWaits.push_back([&t, &after] {
        ZoomBoard(t.game, 300);
        after = t.state.RevealPause;
    });
    t.platform.waits.clear();
    RevealCell(t.game, 3, 2);
    EXPECT_EQ(t.state.AbortReveal, 0);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 5; ++c) EXPECT_EQ(t.state.Grid(c, r).Value, 0) << c << "," << r;
    EXPECT_EQ(t.state.CellSize, 72);
    ASSERT_EQ(t.platform.waits.size(), 15u);
    EXPECT_NE(before, after);
    const auto milliseconds = [](double seconds) {
        return static_cast<std::int64_t>(std::ceil(seconds * 1000.0 - 1e-4));
    };
    EXPECT_EQ(t.platform.waits.front(), milliseconds(before));
    EXPECT_EQ(t.platform.waits.back(), milliseconds(after));
}

// The editor's box at a zoom: the caption and the pointer's text name the
// squares the box shows there, which are those of 100 % at the same place
// on the field.
TEST(EditorZoom, CaptionAndPointerNameTheSameSquares) {
    EditorField field;
    field.EditorColumns = 30;
    field.EditorRows = 20;
    for (const int percent : Zooms()) {
        const int size = EditorSquarePixels(percent);
        field.SquarePixels = size;
        // The middle of square (7, 4), and its last pixel before the next.
        EXPECT_EQ(PointerText(6 * size + size / 2, 3 * size + size / 2, size), "7,4") << percent;
        EXPECT_EQ(PointerText(7 * size - 1, 4 * size - 1, size), "7,4") << percent;
        EXPECT_EQ(PointerText(7 * size, 4 * size, size), "8,5") << percent;
        EXPECT_EQ(EditorBoxWidth(field), 30 * size + 1);
        // A box scrolled by two squares, five and a half squares wide:
        // columns 3 to 3 + 5 + 1.
        const EditorRange range =
            VisibleRange(field, 2 * size, 3 * size, 5 * size + size / 2, 4 * size);
        EXPECT_EQ(range, (EditorRange{3, 9, 4, 9})) << percent;
    }
}

}  // namespace
