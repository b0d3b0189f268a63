#pragma once
// The main window as the game sees it, for core tests: scroll bars, sizes,
// the bonus icon, every report it hears, and a log of the paintings those
// ask for.
#include <functional>
#include <string>
#include <vector>

#include "Code/Board/BoardHost.h"
#include "Code/Rules/GameContext.h"
#include "Platform/Fake/FakePlatform.h"
#include "tests/support/EnumNames.h"

class FakeBoardHost : public BoardHost {
public:
    struct Repaint {
        int column = 0;  // 0, 0: the whole board
        int row = 0;
        bool spade = false;
        friend bool operator==(const Repaint&, const Repaint&) = default;
    };

    int horizontal = 0, vertical = 0;
    int horizontalMax = 0, verticalMax = 0;
    bool horizontalEnabled = false, verticalEnabled = false;
    // The board area follows the window's outer size as the real window
    // lays it out: 26 pixels of frame and scroll bar across, 177 of frame,
    // menu and bars down. Set fixedBoard to use boardWidth/boardHeight.
    bool fixedBoard = false;
    int boardWidth = 0, boardHeight = 0;
    int bonusLeft = 0, newButtonLeft = 0;
    bool bonusVisible = true;
    FakeWindow window;
    // The paintings asked for: scrolls, and the live reports' squares.
    std::vector<Repaint> repaints;
    // Every report heard, live or not, in order.
    std::vector<BoardReport> reports;
    // Called with every report as it is heard.
    std::function<void(const BoardReport&)> onReport;
    int fieldsStarted = 0;
    // Called at every field start, as the window tells its board controller.
    std::function<void()> onFieldStarted;
    // The faces the spade was shown on, in order.
    std::vector<Cell> spadeFaces;

    int HorizontalPosition() const override { return horizontal; }
    int VerticalPosition() const override { return vertical; }
    void SetHorizontalPosition(int p) override {
        if (p != horizontal) repaints.push_back({});
        horizontal = p;
    }
    void SetVerticalPosition(int p) override {
        if (p != vertical) repaints.push_back({});
        vertical = p;
    }
    void SetHorizontalRange(int maximum, bool enabled) override {
        horizontalMax = maximum;
        horizontalEnabled = enabled;
        if (horizontal > maximum) SetHorizontalPosition(maximum);
    }
    void SetVerticalRange(int maximum, bool enabled) override {
        verticalMax = maximum;
        verticalEnabled = enabled;
        if (vertical > maximum) SetVerticalPosition(maximum);
    }
    int BoardWidth() const override { return fixedBoard ? boardWidth : window.width - 26; }
    int BoardHeight() const override { return fixedBoard ? boardHeight : window.height - 177; }
    int TopBarWidth() const override { return window.width - 8; }
    int BottomBarWidth() const override { return window.width - 8; }
    int NewButtonWidth() const override { return 91; }
    void SetBonusIconLeft(int left) override { bonusLeft = left; }
    void SetNewButtonLeft(int left) override { newButtonLeft = left; }
    void SetBonusIconVisible(bool visible) override { bonusVisible = visible; }
    WindowGeometry& Window() override { return window; }
    void FieldStarted() override {
        ++fieldsStarted;
        if (onFieldStarted) onFieldStarted();
    }
    // As the window paints: a live report at once, whole or square by
    // square.
    void BoardChanged(const BoardReport& report) override {
        reports.push_back(report);
        if (onReport) onReport(report);
        if (!report.live) return;
        if (report.wholeView) repaints.push_back({});
        for (const Square& square : report.squares) {
            repaints.push_back({square.column, square.row, report.spadeOver.has_value()});
            if (report.spadeOver) spadeFaces.push_back(*report.spadeOver);
        }
    }
};

// A game with its own state, fake platform and fake main window, sized for
// a 1024 x 768 screen and with a seeded random generator.
struct TestGame {
    FakePlatform platform;
    Platform services = platform.AsPlatform();
    Funky funky{services};
    GameState state;
    FakeBoardHost board;
    GameContext game{state, funky, board};

    TestGame() {
        state.CellSize = 24;
        funky.random.Seed(12345);
        funky.DataFolder = "./";
        funky.SaveFolder = "./";
        funky.SoundFolder = "musik/";
    }

    // Sets up a field from a picture, one string a row: '.' covered, '*' a
    // covered mine, 'F' a flag on a safe square, 'X' a flag on a mine, '?' a
    // question mark, 'Q' a question mark on a mine, '0'..'8' opened. The
    // counters agree with the picture; the field is started as loaded.
    void SetField(const std::vector<std::string>& rows);
};
