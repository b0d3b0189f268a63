// The main window on the offscreen platform (a 1024 x 768 screen), driven
// through its real widgets.
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>

#include "Code/BoardTables.h"
#include "Code/BoardView.h"
#include "Code/Cell.h"
#include "Code/FieldSize.h"
#include "Code/RevealAnimation.h"
#include "Code/StartField.h"
#include "InfoFrm/TInfoF.h"
#include "MainFrm/TMainF.h"
#include "Platform/Qt/QtCanvas.h"
#include "tests/ui/support/ScreenPixels.h"
#include "tests/ui/support/UiHarness.h"

namespace {

QColor ToQColor(Colour c) { return QtCanvas::ToQt(c); }

// The board as it is on screen, in logical pixels.
QImage GrabBoard(TMainF& mainF) {
    QWidget* board = Find<QWidget>(&mainF, "Image1");
    return board->grab().toImage().scaled(board->size()).convertToFormat(QImage::Format_RGB32);
}

template <typename Test>
bool HasPixel(const QImage& image, QRect area, Test test) {
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixelColor(x, y))) return true;
    return false;
}

bool HasColour(const QImage& image, QRect area, QColor colour) {
    return HasPixel(image, area, [colour](QColor c) { return c == colour; });
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startUpShowsTheGreetingFirstThenTheField();
    void boardAreaHoldsTheFieldWithoutScrolling();
    void squaresPaintFromTheModel();
    void largeFieldScrollsToEverySquare();
};

void MainWindowTest::startUpShowsTheGreetingFirstThenTheField() {
    GameWindows w;
    bool mainVisibleDuringGreeting = true;
    AnswerNextModal([&](QWidget* modal) {
        QCOMPARE(modal, static_cast<QWidget*>(w.infoF.get()));
        mainVisibleDuringGreeting = w.mainF->isVisible() && w.mainF->isActiveWindow();
        Find<QPushButton>(modal, "BitBtn1")->click();
    });
    w.mainF->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.mainF.get()));
    QVERIFY(!mainVisibleDuringGreeting);

    WindowGeometry& outer = w.mainF->Window();
    QCOMPARE(outer.Width(), 388);
    QCOMPARE(outer.Height(), 418);
    QCOMPARE(outer.Left(), 314);
    QCOMPARE(outer.Top(), 171);
    QCOMPARE(w.state.Columns, 15);
    QCOMPARE(w.state.Rows, 10);
    QCOMPARE(w.state.MineCount, 12);
    QVERIFY(!Find<QAction>(w.mainF.get(), "Save1")->isVisible());
    // Hiding "Speichern" changed the menu, which stops any reveal.
    QCOMPARE(int(w.state.AbortReveal), 1);

    // The status follows within half a second.
    QTRY_COMPARE_WITH_TIMEOUT(Find<QLabel>(w.mainF.get(), "StatusPanel0")->text(),
                              QStringLiteral("15 x 10 = 150"), 1000);
    QCOMPARE(Find<QLabel>(w.mainF.get(), "Panel3")->text(), QStringLiteral("12"));
    QCOMPARE(Find<QLabel>(w.mainF.get(), "Panel4")->text(), QStringLiteral("12"));
    QCOMPARE(w.mainF->windowTitle(), QStringLiteral("Trabollin"));
}

void MainWindowTest::boardAreaHoldsTheFieldWithoutScrolling() {
    GameWindows w;
    w.StartUp();
    QWidget* board = Find<QWidget>(w.mainF.get(), "Image1");
    // The layout gives the board exactly the area the game reckons with.
    QTRY_COMPARE(board->width(), w.mainF->BoardWidth());
    QCOMPARE(board->height(), w.mainF->BoardHeight());
    QCOMPARE(board->width() / 24, 15);
    QCOMPARE(board->height() / 24, 10);
    QCOMPARE(w.state.VisibleColumns, 15);
    QCOMPARE(w.state.VisibleRows, 10);
    for (const char* name : {"ScrollBar1", "ScrollBar2"}) {
        auto* bar = Find<QScrollBar>(w.mainF.get(), name);
        QVERIFY(!bar->isEnabled());
        QCOMPARE(bar->maximum(), 0);
    }
    // The pause for a 15 x 10 view at 8 % on this screen.
    QCOMPARE(float(w.state.RevealPause), 0.045f);
    // The button "&Neu" is centred in its bar.
    auto* neu = Find<QPushButton>(w.mainF.get(), "BitBtn2");
    QCOMPARE(neu->x(), (Find<QWidget>(w.mainF.get(), "Panel2")->width() - neu->width()) / 2);
}

void MainWindowTest::squaresPaintFromTheModel() {
    GameWindows w;
    w.StartUp();
    GameState& s = w.state;
    s.Grid(1, 1) = {CellCovered, 1, 1};
    s.Grid(2, 1) = {3, 1, 0};
    s.Grid(3, 1) = {CellFlagged, 1, 0};
    s.Grid(4, 1) = {CellQuestioned, 1, 0};
    s.Grid(5, 1) = {CellMineShown, 1, 1};
    s.Grid(6, 1) = {7, 1, 0};
    s.Grid(7, 1) = {0, 1, 0};
    PaintBoard(w.mainF->Game(), 0, 0);
    const QImage board = GrabBoard(*w.mainF);

    auto square = [](int column) { return QRect((column - 1) * 24, 0, 24, 24); };
    // Raised: highlight at the top left, shadow at the bottom right.
    QCOMPARE(board.pixelColor(0, 0), ToQColor(kButtonHighlight));
    QCOMPARE(board.pixelColor(23, 23), ToQColor(kButtonShadow));
    QCOMPARE(board.pixelColor(12, 12), ToQColor(kButtonFace));
    // Sunken: the other way round.
    QCOMPARE(board.pixelColor(24, 0), ToQColor(kButtonShadow));
    QCOMPARE(board.pixelColor(47, 23), ToQColor(kButtonHighlight));
    QVERIFY(HasColour(board, square(2), QColor(255, 0, 0)));        // a red 3
    QVERIFY(HasPixel(board, square(3), [](QColor c) {              // a blue flag
        return c.blue() > 150 && c.red() < 100 && c.green() < 150;
    }));
    QVERIFY(HasColour(board, square(4), QColor(0, 0, 0)));          // a black "?"
    QVERIFY(HasColour(board, square(6), QColor(255, 0, 255)));      // a fuchsia 7
    QVERIFY(!HasColour(board, square(7).adjusted(2, 2, -2, -2), QColor(0, 0, 0)));  // 0: empty
    QVERIFY(!HasColour(board, square(1).adjusted(2, 2, -2, -2), QColor(0, 0, 0)));  // covered mine: empty
    // The shown mine has dark pixels of its own inside the square.
    int dark = 0;
    for (int y = 2; y < 22; ++y)
        for (int x = 4 * 24 + 2; x < 5 * 24 - 2; ++x) dark += board.pixelColor(x, y).lightness() < 100;
    QVERIFY(dark > 20);
}

// The player pages through a 100 x 100 field with clicks beside the thumbs
// of the real scroll bars; every change of a bar repaints the board from
// the new position (read back from the screen), and every square comes
// into view at some position.
void MainWindowTest::largeFieldScrollsToEverySquare() {
    GameWindows w;
    w.StartUp();
    GameContext& game = w.mainF->Game();
    ChooseFieldSize(game, -100, -100, 10);
    StartField(game, "alles");
    // Every square opened, its count telling where it lies: 1 to 6, each
    // count in a colour of its own, changing from one square to the next.
    const auto countAt = [](int column, int row) { return 1 + (column + 2 * row) % 6; };
    for (int r = 1; r <= 100; ++r)
        for (int c = 1; c <= 100; ++c) w.state.Grid(c, r) = {static_cast<std::int16_t>(countAt(c, r)), 1, 0};

    auto* across = Find<QScrollBar>(w.mainF.get(), "ScrollBar1");
    auto* down = Find<QScrollBar>(w.mainF.get(), "ScrollBar2");
    QVERIFY(across->isEnabled());
    QVERIFY(down->isEnabled());
    QVERIFY(w.mainF->Window().Width() <= 1024);
    QCOMPARE(across->maximum(), 100 - w.state.VisibleColumns);
    QCOMPARE(down->maximum(), 100 - w.state.VisibleRows);
    QWidget* board = Find<QWidget>(w.mainF.get(), "Image1");

    // A click on a part of the bar: beside the thumb, or on an arrow.
    const auto clickOn = [](QScrollBar* bar, QStyle::SubControl part) {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        if (bar->orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        const QRect page =
            bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
        QTest::mouseClick(bar, Qt::LeftButton, {}, page.center());
    };
    const auto pageOn = [&](QScrollBar* bar) { clickOn(bar, QStyle::SC_ScrollBarAddPage); };
    // The count a square in view shows on screen (0: none of the six).
    const auto shown = [](const QImage& screen, int j, int i) {
        const QRect square((j - 1) * 24 + 2, (i - 1) * 24 + 2, 20, 20);
        for (int count = 1; count <= 6; ++count)
            if (HasColour(screen, square, ToQColor(NumberColors[static_cast<std::size_t>(count)]))) return count;
        return 0;
    };
    const auto showsTheView = [&](int h, int v) {
        const QImage screen = OnScreen(board);
        // Every fifth square across and down, and the last row and column.
        const auto some = [](int n) {
            std::vector<int> at;
            for (int k = 1; k < n; k += 5) at.push_back(k);
            at.push_back(n);
            return at;
        };
        for (int i : some(w.state.VisibleRows))
            for (int j : some(w.state.VisibleColumns))
                if (shown(screen, j, i) != countAt(h + j, v + i)) {
                    qWarning("at %d, %d the square %d, %d in view shows %d", h, v, j, i, shown(screen, j, i));
                    return false;
                }
        return true;
    };

    std::vector<bool> seen(100 * 100, false);
    // Nothing has painted the counts yet: the first view on screen comes
    // from moving a bar.
    QTest::keyClick(down, Qt::Key_End);
    QTest::keyClick(down, Qt::Key_Home);
    for (int lastDown = -1; down->value() != lastDown; pageOn(down)) {
        lastDown = down->value();
        QTest::keyClick(across, Qt::Key_Home);
        for (int lastAcross = -1; across->value() != lastAcross; pageOn(across)) {
            lastAcross = across->value();
            QVERIFY(showsTheView(across->value(), down->value()));
            for (int r = 1; r <= 100; ++r)
                for (int c = 1; c <= 100; ++c)
                    if (IsSquareInView(game, c, r)) seen[static_cast<std::size_t>((r - 1) * 100 + c - 1)] = true;
        }
        QCOMPARE(across->value(), across->maximum());
    }
    QCOMPARE(down->value(), down->maximum());
    QVERIFY(IsSquareInView(game, 100, 100));
    QVERIFY(std::all_of(seen.begin(), seen.end(), [](bool b) { return b; }));

    // One step back with the arrow, and the view follows by one column.
    clickOn(across, QStyle::SC_ScrollBarSubLine);
    QCOMPARE(across->value(), across->maximum() - 1);
    QVERIFY(showsTheView(across->value(), down->value()));
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
