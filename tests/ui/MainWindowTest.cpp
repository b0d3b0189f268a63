// The main window on the offscreen platform (a 1024 x 768 screen), driven
// through its real widgets.
#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <QtTest>
#include <memory>

#include "Artwork/Artwork.h"
#include "Code/Board/BoardPainting.h"
#include "Code/Board/BoardTables.h"
#include "Code/Board/BoardView.h"
#include "Code/Field/Cell.h"
#include "Code/Rules/FieldSize.h"
#include "Code/Rules/StartField.h"
#include "InfoFrm/TInfoF.h"
#include "MainFrm/TMainF.h"
#include "Platform/Qt/QtCanvas.h"
#include "tests/ui/support/ButtonPixels.h"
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
    void boardAreaFollowsTheWindowSize_data();
    void boardAreaFollowsTheWindowSize();
    void newButtonHasSixPixelsBetweenBellAndCaption();
    void thumbHasTheSmallestLengthAndClicksBesideItPage();
    void wheelOverTheBoardScrollsThroughTheBars_data();
    void wheelOverTheBoardScrollsThroughTheBars();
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

    // The status follows with the window's next tick.
    QTRY_COMPARE_WITH_TIMEOUT(Find<QLabel>(w.mainF.get(), "StatusPanel0")->text(),
                              QStringLiteral("15 x 10 = 150"), 10000);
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

// The window sizes of the game's own arithmetic and the board area each
// leaves: 50 pixels of caption, menu line and frame and 126 of bars in
// height, 8 of frame and 18 of scroll bar in width.
void MainWindowTest::boardAreaFollowsTheWindowSize_data() {
    QTest::addColumn<QSize>("field");   // 0 x 0: the start-up field as it is
    QTest::addColumn<QSize>("resize");  // 0 x 0: as the game sized it
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QSize>("board");
    QTest::newRow("the form") << QSize() << QSize(428, 399) << QSize(428, 399) << QSize(402, 223);
    QTest::newRow("start-up") << QSize() << QSize() << QSize(388, 418) << QSize(362, 242);
    QTest::newRow("15 x 10 field")
        << QSize(15, 10) << QSize() << QSize(396, 426) << QSize(370, 250);
    QTest::newRow("1 x 1 field") << QSize(1, 1) << QSize() << QSize(210, 210) << QSize(184, 34);
}

void MainWindowTest::boardAreaFollowsTheWindowSize() {
    QFETCH(QSize, field);
    QFETCH(QSize, resize);
    QFETCH(QSize, outer);
    QFETCH(QSize, board);
    GameWindows w;
    w.StartUp();
    if (!field.isEmpty()) {
        ChooseFieldSize(w.mainF->Game(), -field.width(), -field.height(), 10);
        StartField(w.mainF->Game(), FieldSquares::Generate);
    }
    if (!resize.isEmpty()) w.mainF->Window().SetSize(resize.width(), resize.height());
    QCOMPARE(QSize(w.mainF->Window().Width(), w.mainF->Window().Height()), outer);
    QWidget* image1 = Find<QWidget>(w.mainF.get(), "Image1");
    QTRY_COMPARE(image1->size(), board);
    QCOMPARE(QSize(w.mainF->BoardWidth(), w.mainF->BoardHeight()), board);
}

void MainWindowTest::newButtonHasSixPixelsBetweenBellAndCaption() {
    GameWindows w;
    w.StartUp();
    auto* neu = Find<QPushButton>(w.mainF.get(), "BitBtn2");
    const QPixmap bell = Artwork::BellIcon(neu->devicePixelRatioF());
    QCOMPARE(PictureToCaptionGap(*neu, bell), 6);
    // The same in every style at hand.
    for (const QString& name : QStyleFactory::keys()) {
        std::unique_ptr<QStyle> style(QStyleFactory::create(name));
        neu->setStyle(style.get());
        const int gap = PictureToCaptionGap(*neu, bell);
        neu->setStyle(nullptr);
        QVERIFY2(gap == 6, qPrintable(QStringLiteral("%1: %2 pixels").arg(name).arg(gap)));
    }
}

// On a large field the thumb keeps the style's smallest length; the groove
// beside it, where a thumb sized by the page step would reach, pages by 10.
void MainWindowTest::thumbHasTheSmallestLengthAndClicksBesideItPage() {
    GameWindows w;
    w.StartUp();
    ChooseFieldSize(w.mainF->Game(), -100, -100, 10);
    StartField(w.mainF->Game(), FieldSquares::Generate);
    auto* bar = Find<QScrollBar>(w.mainF.get(), "ScrollBar2");
    QVERIFY(bar->isEnabled());
    QCOMPARE(bar->pageStep(), 10);
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    auto thumb = [&](int page) {
        option.pageStep = page;
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                            QStyle::SC_ScrollBarSlider, bar);
    };
    const QRect smallest = thumb(0);
    const QRect paged = thumb(bar->pageStep());
    QCOMPARE(smallest.height(),
             bar->style()->pixelMetric(QStyle::PM_ScrollBarSliderMin, &option, bar));
    QVERIFY(paged.bottom() > smallest.bottom() + 4);

    // A press on the thumb moves nothing.
    QSignalSpy changes(bar, &QScrollBar::valueChanged);
    QTest::mouseClick(bar, Qt::LeftButton, {}, smallest.center());
    QCOMPARE(bar->value(), 0);
    // Just below it, still inside a thumb the page step would size: a page.
    const QPoint beside(paged.center().x(), (smallest.bottom() + paged.bottom()) / 2);
    QTest::mouseClick(bar, Qt::LeftButton, {}, beside);
    QCOMPARE(bar->value(), 10);
    QCOMPARE(changes.count(), 1);

    // And it is drawn so: below the short thumb, where a thumb sized by the
    // page step would still be, the groove shows as it does half-way down.
    bar->setValue(0);
    const QImage drawn = bar->grab().toImage();
    const int x = paged.center().x();
    const QRgb groove = drawn.pixel(x, bar->height() / 2);
    QVERIFY(paged.bottom() < bar->height() / 2);
    QCOMPARE(drawn.pixel(x, smallest.bottom() + 3), groove);
    QVERIFY(drawn.pixel(smallest.center()) != groove);
}

void MainWindowTest::wheelOverTheBoardScrollsThroughTheBars_data() {
    QTest::addColumn<QPoint>("angle");  // of each wheel event
    QTest::addColumn<int>("events");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<int>("across");  // the bars' positions afterwards, in steps
    QTest::addColumn<int>("down");    // of the desktop's wheel lines
    QTest::newRow("a notch down") << QPoint(0, -120) << 1 << false << 0 << 1;
    QTest::newRow("two notches down") << QPoint(0, -120) << 2 << false << 0 << 2;
    QTest::newRow("shift: columns") << QPoint(0, -120) << 1 << true << 1 << 0;
    QTest::newRow("tilted sideways") << QPoint(-120, 0) << 1 << false << 1 << 0;
    QTest::newRow("half notches add up") << QPoint(0, -60) << 2 << false << 0 << 1;
    QTest::newRow("up at the top") << QPoint(0, 120) << 1 << false << 0 << 0;
}

void MainWindowTest::wheelOverTheBoardScrollsThroughTheBars() {
    QFETCH(QPoint, angle);
    QFETCH(int, events);
    QFETCH(bool, shift);
    QFETCH(int, across);
    QFETCH(int, down);
    GameWindows w;
    w.StartUp();
    GameContext& game = w.mainF->Game();
    ChooseFieldSize(game, -100, -100, 10);
    StartField(game, FieldSquares::Generate);
    auto* bar1 = Find<QScrollBar>(w.mainF.get(), "ScrollBar1");
    auto* bar2 = Find<QScrollBar>(w.mainF.get(), "ScrollBar2");
    QSignalSpy changes1(bar1, &QScrollBar::valueChanged);
    QSignalSpy changes2(bar2, &QScrollBar::valueChanged);
    QWidget* board = Find<QWidget>(w.mainF.get(), "Image1");
    const QPointF at(50, 50);
    for (int i = 0; i < events; ++i) {
        QWheelEvent wheel(at, board->mapToGlobal(at), QPoint(), angle, Qt::NoButton,
                          shift ? Qt::ShiftModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(board, &wheel);
    }
    const int lines = QApplication::wheelScrollLines();
    QCOMPARE(bar1->value(), across * lines);
    QCOMPARE(bar2->value(), down * lines);
    // Through the bars: each change raised their change events, so the
    // view followed: the square at the top left is the first one in view.
    QCOMPARE(int(changes1.count()), across > 0 ? events : 0);
    QCOMPARE(int(changes2.count()), down > 0 ? (angle.y() == -60 ? 1 : events) : 0);
    w.state.Grid(across * lines + 1, down * lines + 1) = {5, 1, 0};
    PaintBoard(game, 0, 0);
    QVERIFY(HasColour(GrabBoard(*w.mainF), QRect(0, 0, 24, 24), QColor(128, 0, 0)));  // a maroon 5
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
    QVERIFY(HasColour(board, square(2), QColor(255, 0, 0)));  // a red 3
    QVERIFY(HasPixel(board, square(3), [](QColor c) {         // a blue flag
        return c.blue() > 150 && c.red() < 100 && c.green() < 150;
    }));
    QVERIFY(HasColour(board, square(4), QColor(0, 0, 0)));                          // a black "?"
    QVERIFY(HasColour(board, square(6), QColor(255, 0, 255)));                      // a fuchsia 7
    QVERIFY(!HasColour(board, square(7).adjusted(2, 2, -2, -2), QColor(0, 0, 0)));  // 0: empty
    QVERIFY(!HasColour(board, square(1).adjusted(2, 2, -2, -2),
                       QColor(0, 0, 0)));  // covered mine: empty
    // The shown mine has dark pixels of its own inside the square.
    int dark = 0;
    for (int y = 2; y < 22; ++y)
        for (int x = 4 * 24 + 2; x < 5 * 24 - 2; ++x)
            dark += board.pixelColor(x, y).lightness() < 100;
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
    StartField(game, FieldSquares::Generate);
    // Every square opened, its count telling where it lies: 1 to 6, each
    // count in a colour of its own, changing from one square to the next.
    const auto countAt = [](int column, int row) { return 1 + (column + 2 * row) % 6; };
    for (int r = 1; r <= 100; ++r)
        for (int c = 1; c <= 100; ++c)
            w.state.Grid(c, r) = {static_cast<std::int16_t>(countAt(c, r)), 1, 0};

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
        const QRect page = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
        QTest::mouseClick(bar, Qt::LeftButton, {}, page.center());
    };
    const auto pageOn = [&](QScrollBar* bar) { clickOn(bar, QStyle::SC_ScrollBarAddPage); };
    // The count a square in view shows on screen (0: none of the six).
    const auto shown = [](const QImage& screen, int j, int i) {
        const QRect square((j - 1) * 24 + 2, (i - 1) * 24 + 2, 20, 20);
        for (int count = 1; count <= 6; ++count)
            if (HasColour(screen, square, ToQColor(NumberColors[static_cast<std::size_t>(count)])))
                return count;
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
                    qWarning("at %d, %d the square %d, %d in view shows %d", h, v, j, i,
                             shown(screen, j, i));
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
                    if (IsSquareInView(game, c, r))
                        seen[static_cast<std::size_t>((r - 1) * 100 + c - 1)] = true;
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
