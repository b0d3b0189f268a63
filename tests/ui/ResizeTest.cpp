// The player resizes the main window: the board takes the room left by the
// bars, the view, the scroll ranges and the places of the bonus icon and of
// "&Neu" follow as the game's view arithmetic says for that size, and the
// board is painted once.
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QWindow>
#include <QtTest>

#include "Code/Board/BoardView.h"
#include "Code/Rules/FieldSize.h"
#include "Code/Rules/StartField.h"
#include "MainFrm/TMainF.h"
#include "Platform/Qt/QtCanvas.h"
#include "tests/support/FakeBoardHost.h"
#include "tests/ui/support/ScreenPixels.h"
#include "tests/ui/support/UiHarness.h"

namespace {

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// The main window with a 40 x 30 field, larger than the screen allows.
struct LargeField : GameWindows {
    LargeField() {
        StartUp();
        state.Columns = 40;
        state.Rows = 30;
        state.MineCount = 100;
        StartField(mainF->Game(), FieldSquares::Generate);
        QCoreApplication::processEvents();
    }
    template <typename T>
    T* Widget(const char* name) const {
        return Find<T>(mainF.get(), name);
    }
    QWidget* Board() const { return Widget<QWidget>("Image1"); }
};

// Resizes the window's client area as the window system does when the
// player drags its frame, and lets the resulting events run: the window
// takes the size, the board is painted, and no event is left waiting (so
// that a second paint would have come by then).
void Resize(LargeField& w, QSize size) {
    PaintCounter painted(w.Board());
    w.mainF->windowHandle()->resize(size);
    QTRY_COMPARE_WITH_TIMEOUT(w.mainF->size(), size, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(painted.paints > 0, 10000);
    QVERIFY(RunPendingEvents());
}

}  // namespace

class ResizeTest : public QObject {
    Q_OBJECT
private slots:
    void viewFollowsTheWindow_data();
    void viewFollowsTheWindow();
    void growingWindowKeepsTheEndOfTheFieldInView();
    void largeFieldFillsTheAreaWhereTheWindowSystemPlacesWindows();
};

// Where the window system places the windows itself (a fake screen says so
// for the offscreen one), a field too large for the available area
// maximises the main window, and a small field after it gives the window
// the field's size again.
void ResizeTest::largeFieldFillsTheAreaWhereTheWindowSystemPlacesWindows() {
    FakePlatform fake;
    fake.placesWindows = false;
    QtPlatform qt;
    Platform services{fake, fake, qt, qt, fake, fake, fake.saveFiles, fake.settingsStore};
    Funky funky{services};
    GameState state;
    TMainF mainF(state, funky);
    mainF.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainF));
    QVERIFY(!mainF.isMaximized());

    ChooseFieldSize(mainF.Game(), -250, -250, 10);
    StartField(mainF.Game(), FieldSquares::Generate);
    QTRY_VERIFY(mainF.isMaximized());
    QVERIFY(QRect(0, 0, 1024, 768).contains(mainF.frameGeometry()));

    ChooseFieldSize(mainF.Game(), -15, -10, 8);
    StartField(mainF.Game(), FieldSquares::Generate);
    QTRY_VERIFY(!mainF.isMaximized());
    WindowGeometry& window = mainF.Game().board.Window();
    QTRY_COMPARE(window.Width(), 396);
    QCOMPARE(window.Height(), 426);
}

void ResizeTest::viewFollowsTheWindow_data() {
    QTest::addColumn<QSize>("client");
    QTest::newRow("smaller") << QSize(500, 400);
    QTest::newRow("narrow and tall") << QSize(230, 700);
    QTest::newRow("wide and low") << QSize(900, 260);
    QTest::newRow("the whole field") << QSize(40 * 24 + 18 + 5, 720);
    QTest::newRow("not a square high") << QSize(400, 150);
}

void ResizeTest::viewFollowsTheWindow() {
    QFETCH(QSize, client);
    LargeField w;
    const double pauseBefore = w.state.RevealPause;
    PaintCounter counter(w.Board());

    Resize(w, client);
    if (QTest::currentTestFailed()) return;

    // The board gets what the bars leave: 18 pixels of scroll bar across;
    // down, the menu, the top bar (43), the scroll bar (18), the bottom bar
    // (45) and the status bar (20).
    const QSize board(client.width() - 18, client.height() - w.mainF->menuBar()->height() - 126);
    QCOMPARE(w.Board()->size(), board);

    // What the game's view arithmetic says for a board of that size.
    FakeBoardHost host;
    host.fixedBoard = true;
    host.boardWidth = board.width();
    host.boardHeight = board.height();
    host.window.width = client.width() + 8;  // the bars span the client area
    GameState expected = w.state;
    expected.RevealPause = pauseBefore;
    GameContext reckoned{expected, w.funky, host};
    UpdateViewport(reckoned);

    QCOMPARE(w.state.ViewColumns, expected.ViewColumns);
    QCOMPARE(w.state.ViewRows, expected.ViewRows);
    QCOMPARE(w.state.VisibleColumns, expected.VisibleColumns);
    QCOMPARE(w.state.VisibleRows, expected.VisibleRows);
    QCOMPARE(w.state.RevealPause, expected.RevealPause);
    auto* across = w.Widget<QScrollBar>("ScrollBar1");
    auto* down = w.Widget<QScrollBar>("ScrollBar2");
    QCOMPARE(across->maximum(), host.horizontalMax);
    QCOMPARE(across->isEnabled(), host.horizontalEnabled);
    QCOMPARE(down->maximum(), host.verticalMax);
    QCOMPARE(down->isEnabled(), host.verticalEnabled);
    QCOMPARE(w.Widget<QWidget>("Image2")->x(), host.bonusLeft);
    QCOMPARE(w.Widget<QPushButton>("BitBtn2")->x(), host.newButtonLeft);
    // The bonus icon sits at the right end of the top bar, "&Neu" in the
    // middle of the bottom bar.
    QCOMPARE(w.Widget<QWidget>("Image2")->x(), client.width() - 52);
    QCOMPARE(
        w.Widget<QPushButton>("BitBtn2")->x(),
        (w.Widget<QWidget>("Panel2")->width() - w.Widget<QPushButton>("BitBtn2")->width()) / 2);

    // One paint, and it shows the view: the last square in view is drawn
    // at its place, and nothing beyond the field.
    QCOMPARE(counter.paints, 1);
    const QImage screen = OnScreen(w.Board());
    const int columns = w.state.VisibleColumns, rows = w.state.VisibleRows;
    if (columns > 0 && rows > 0) {
        const QPoint corner((columns - 1) * 24, (rows - 1) * 24);
        QCOMPARE(screen.pixelColor(corner), QtCanvas::ToQt(kButtonHighlight));
        QCOMPARE(screen.pixelColor(corner + QPoint(23, 23)), QtCanvas::ToQt(kButtonShadow));
        if (columns * 24 < board.width())
            QCOMPARE(screen.pixelColor(columns * 24, 0), QtCanvas::ToQt(kButtonFace));
    }
}

void ResizeTest::growingWindowKeepsTheEndOfTheFieldInView() {
    LargeField w;
    Resize(w, QSize(400, 300));
    if (QTest::currentTestFailed()) return;
    auto* across = w.Widget<QScrollBar>("ScrollBar1");
    auto* down = w.Widget<QScrollBar>("ScrollBar2");
    // The player scrolls to the bottom right corner and flags it.
    QTest::keyClick(across, Qt::Key_End);
    QTest::keyClick(down, Qt::Key_End);
    QCOMPARE(across->value(), 40 - w.state.VisibleColumns);
    QCOMPARE(down->value(), 30 - w.state.VisibleRows);
    w.state.Grid(40, 30).Value = 5;
    w.state.Grid(40, 30).Mine = 0;

    Resize(w, QSize(700, 600));
    if (QTest::currentTestFailed()) return;
    // The view grew; the positions came down so that the field still ends
    // at the view's edge, and the corner square is painted there.
    QCOMPARE(across->maximum(), 40 - w.state.VisibleColumns);
    QCOMPARE(across->value(), across->maximum());
    QCOMPARE(down->value(), down->maximum());
    const QImage screen = OnScreen(w.Board());
    const QRect corner((w.state.VisibleColumns - 1) * 24, (w.state.VisibleRows - 1) * 24, 24, 24);
    bool maroon = false;
    for (int y = corner.top(); y <= corner.bottom(); ++y)
        for (int x = corner.left(); x <= corner.right(); ++x)
            maroon |= screen.pixelColor(x, y) == QColor(128, 0, 0);
    QVERIFY(maroon);  // a 5
}

QTEST_MAIN(ResizeTest)
#include "ResizeTest.moc"
