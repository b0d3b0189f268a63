// The field editor from the keyboard: Tab walks it as it reads, the paint
// box after the buttons, each control showing the focus mark while it has
// the keyboard; the box carries a cursor that the keys move, that shows
// only while the box has the focus and that the scroll box follows, and
// Space or Return toggles a mine as a mouse release there does.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <algorithm>

#include "BenutzerFrm/EditorPaintBox.h"
#include "BenutzerFrm/Field/EditorPainter.h"
#include "BenutzerFrm/TBenutzerF.h"
#include "Code/Board/BoardCursor.h"
#include "MainFrm/TMainF.h"
#include "tests/support/GridCounts.h"
#include "tests/ui/support/BoardDriver.h"
#include "tests/ui/support/FocusPixels.h"
#include "tests/ui/support/ScreenPixels.h"
#include "tests/ui/support/UiHarness.h"

namespace {

// A field larger than the editor's scroll box shows, both ways.
constexpr int kColumns = 60;
constexpr int kRows = 40;

// The editor opened, with a field of kColumns x kRows squares.
struct EditorKeys : GameWindows {
    EditorKeys() {
        StartUp();
        Find<QAction>(mainF.get(), "Benutzerdeffiniert1")->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(benutzerF.get()));
        editor.EditorColumns = kColumns;
        editor.EditorRows = kRows;
        editor.EditorMines = 100;
        benutzerF->ResetEditorField(true);
        benutzerF->PaintEditorField();
        QCoreApplication::processEvents();
    }
    template <typename T = QWidget>
    T* Part(const char* name) {
        return Find<T>(benutzerF.get(), name);
    }
    EditorPaintBox* Box() { return Part<EditorPaintBox>("Image1"); }
    // The keyboard to the box, as Tab brings it.
    void FocusBox() {
        benutzerF->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(benutzerF.get()));
        Box()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(Box()->hasFocus());
    }
    QScrollArea* Scroll() { return Part<QScrollArea>("ScrollBox1"); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Box(), key, modifiers);
    }
    // The rows of a page: the scroll box's visible height in squares.
    int Page() { return Scroll()->viewport()->height() / kEditorSquarePixels; }
    // Whether the whole square, outline included, is in the scroll box's view.
    bool InView(Square square) {
        const QRect view(Scroll()->horizontalScrollBar()->value(),
                         Scroll()->verticalScrollBar()->value(), Scroll()->viewport()->width(),
                         Scroll()->viewport()->height());
        return view.contains(QRect((square.column - 1) * 16, (square.row - 1) * 16, 17, 17));
    }
};

}  // namespace

class EditorKeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void tabWalksTheWindowAsItReads();
    void scrollBoxFollowsTheCursor();
    void spaceAndReturnToggleAMineAsAClickDoes();
    void mouseReleaseMovesAndHidesTheCursor();
    void smallerFieldKeepsTheCursorInside();
    void cursorFrameShowsOnMinedAndEmptySquares_data();
    void cursorFrameShowsOnMinedAndEmptySquares();
    void cursorFrameShowsOnlyWithTheFocus();
    void focusMarkShowsWithTheKeyboard_data();
    void focusMarkShowsWithTheKeyboard();
};

// Tab walks the window as it reads: the edits and "OK" along the top, the
// buttons along the bottom, the box last; Shift+Tab walks it back.
void EditorKeyboardTest::tabWalksTheWindowAsItReads() {
    EditorKeys w;
    w.benutzerF->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.benutzerF.get()));
    w.Part("Edit1")->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), w.Part("Edit1"));
    const QStringList ring{"Edit1",   "Edit2",   "Edit3",   "BitBtn1", "BitBtn2",
                           "BitBtn3", "BitBtn5", "BitBtn4", "Image1"};
    const auto walk = [](Qt::Key key, int steps) {
        QStringList seen;
        for (int step = 0; step < steps; ++step) {
            QTest::keyClick(QApplication::focusWidget(), key);
            seen.append(QApplication::focusWidget()->objectName());
        }
        return seen;
    };
    QCOMPARE(walk(Qt::Key_Tab, ring.size()), ring.mid(1) + ring.mid(0, 1));
    QStringList back = ring.mid(0, ring.size() - 1);
    std::reverse(back.begin(), back.end());
    QCOMPARE(walk(Qt::Key_Backtab, ring.size()), QStringList{"Image1"} + back);
    // A click on the box leaves the focus where it was.
    QTest::mouseClick(w.Box(), Qt::LeftButton, {}, QPoint(8, 8));
    QCOMPARE(QApplication::focusWidget(), w.Part("Edit1"));
}

void EditorKeyboardTest::scrollBoxFollowsTheCursor() {
    EditorKeys w;
    QScrollBar* horizontal = w.Scroll()->horizontalScrollBar();
    QScrollBar* vertical = w.Scroll()->verticalScrollBar();
    w.Key(Qt::Key_Right);  // shows the cursor on the first square
    w.Key(Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(w.Box()->CursorSquare(), (Square{kColumns, kRows}));
    QVERIFY(horizontal->value() > 0 && vertical->value() > 0);
    QVERIFY(w.InView({kColumns, kRows}));
    // The caption follows the scroll, as for any scroll.
    QVERIFY(!w.benutzerF->windowTitle().startsWith(QStringLiteral("1,")));
    w.Key(Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(horizontal->value(), 0);
    QCOMPARE(vertical->value(), 0);
    QCOMPARE(w.benutzerF->windowTitle().left(2), QStringLiteral("1,"));
}

// Space and Return each toggle the mine at the cursor once, as a click at
// the square's centre does, a held key included.
void EditorKeyboardTest::spaceAndReturnToggleAMineAsAClickDoes() {
    EditorKeys w;
    w.Key(Qt::Key_Down);  // shows the cursor on the first square
    w.Key(Qt::Key_Down);
    w.Key(Qt::Key_Right);
    const Square square{2, 2};
    QCOMPARE(w.Box()->CursorSquare(), square);
    const auto mine = [&] { return w.editor.EditorGrid(2, 2).Mine != 0; };
    const bool before = mine();
    const int mines = w.editor.EditorMines;

    w.Key(Qt::Key_Space);
    QCOMPARE(mine(), !before);
    QCOMPARE(w.editor.EditorMines, mines + (before ? -1 : 1));
    QCOMPARE(MinedSquares(w.editor.EditorGrid), w.editor.EditorMines);
    w.Key(Qt::Key_Return);
    QCOMPARE(mine(), before);
    QCOMPARE(w.editor.EditorMines, mines);

    QTest::keyPress(w.Box(), Qt::Key_Space);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(w.Box(), &repeat);
    QTest::keyRelease(w.Box(), Qt::Key_Space);
    QCOMPARE(mine(), !before);

    // The mouse there does the same.
    QTest::mouseClick(w.Box(), Qt::LeftButton, {}, QPoint(16 + 8, 16 + 8));
    QCOMPARE(mine(), before);
    QCOMPARE(w.editor.EditorMines, mines);
}

void EditorKeyboardTest::mouseReleaseMovesAndHidesTheCursor() {
    EditorKeys w;
    w.Key(Qt::Key_Right);
    QVERIFY(w.Box()->CursorShown());
    QTest::mouseClick(w.Box(), Qt::RightButton, {}, QPoint(5 * 16 + 3, 7 * 16 + 3));
    QCOMPARE(w.Box()->CursorSquare(), (Square{6, 8}));
    QVERIFY(!w.Box()->CursorShown());
    w.Key(Qt::Key_Up);  // shows it where the mouse left it
    QCOMPARE(w.Box()->CursorSquare(), (Square{6, 8}));
    QVERIFY(w.Box()->CursorShown());
}

void EditorKeyboardTest::smallerFieldKeepsTheCursorInside() {
    EditorKeys w;
    w.Key(Qt::Key_Right);
    w.Key(Qt::Key_End, Qt::ControlModifier);
    const auto edit = [&](const char* name, const char* text) {
        auto* line = w.Part<QLineEdit>(name);
        line->setText(QString::fromLatin1(text));
        return line;
    };
    edit("Edit1", "5");
    edit("Edit2", "4");
    edit("Edit3", "3");
    w.Part<QPushButton>("BitBtn1")->click();
    QCOMPARE(w.Box()->CursorSquare(), (Square{5, 4}));
    QVERIFY(w.Box()->CursorShown());
}

void EditorKeyboardTest::cursorFrameShowsOnMinedAndEmptySquares_data() {
    QTest::addColumn<qreal>("scale");
    QTest::newRow("1") << qreal(1);
    QTest::newRow("1.5") << qreal(1.5);
    QTest::newRow("2") << qreal(2);
}

// The frame, rendered at a screen's scale: a white ring and a black one
// inside it around the square with its outline, on whole device pixels,
// standing out from the grid's lines, the square's face and its mine;
// nothing else of the box changes.
void EditorKeyboardTest::cursorFrameShowsOnMinedAndEmptySquares() {
    QFETCH(qreal, scale);
    EditorKeys w;
    w.FocusBox();
    // The first five columns and four rows of the box.
    const QRect area(0, 0, 5 * 16 + 1, 4 * 16 + 1);
    const auto render = [&] {
        QImage image((QSizeF(area.size()) * scale).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        w.Box()->render(&image, QPoint(), QRegion(area));
        return image;
    };
    for (const bool mined : {true, false}) {
        // Square (3, 2), with or without its mine, and the cursor hidden on
        // it: a click toggles the mine and leaves the cursor there.
        const int clicks = (w.editor.EditorGrid(3, 2).Mine != 0) == mined ? 2 : 1;
        for (int click = 0; click < clicks; ++click)
            ClickSquare(w.Box(), Qt::LeftButton, {3, 2}, kEditorSquarePixels);
        QCOMPARE(w.editor.EditorGrid(3, 2).Mine != 0, mined);
        QVERIFY(!w.Box()->CursorShown());
        const QImage plain = render();
        w.Key(Qt::Key_Left);  // shows the cursor where it is
        QCOMPARE(w.Box()->CursorSquare(), (Square{3, 2}));
        const QImage framed = render();
        const DeviceRect box = ToDevicePixels(2 * 16, 16, 3 * 16 + 1, 2 * 16 + 1, scale);
        const int ring = CursorRingWidth(scale);
        const QString wrong = RingMismatch(plain, framed, box, ring);
        if (!wrong.isEmpty()) QFAIL(qPrintable(wrong));
        const QString faint = FrameContrastFault(plain, framed, box, 3 * ring);
        if (!faint.isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 square, %2 side")
                                 .arg(mined ? QStringLiteral("mined") : QStringLiteral("empty"))
                                 .arg(faint)));
    }
}

// The frame shows only while the box has the keyboard; the cursor stays
// where it was meanwhile, and the frame comes back there.
void EditorKeyboardTest::cursorFrameShowsOnlyWithTheFocus() {
    EditorKeys w;
    w.FocusBox();
    // Around square (3, 2), clear of the focus mark along the box's edges.
    const QRect near(16, 8, 48, 40);
    const auto shown = [&] { return OnScreen(w.Scroll()->viewport()).copy(near); };
    const DeviceRect box{2 * 16 - near.left(), 16 - near.top(), 3 * 16 + 1 - near.left(),
                         2 * 16 + 1 - near.top()};
    QTRY_VERIFY(w.Box()->hasFocus());
    // The paint the focus asked for has run: the box with the keyboard and
    // no cursor yet.
    QVERIFY(RunPendingEvents());
    const QImage plain = shown();
    w.Key(Qt::Key_Right);  // shows the cursor on the first square
    w.Key(Qt::Key_Right);
    w.Key(Qt::Key_Right);
    w.Key(Qt::Key_Down);
    const Square square{3, 2};
    QCOMPARE(w.Box()->CursorSquare(), square);
    QTRY_VERIFY(RingMismatch(plain, shown(), box, 1).isEmpty());
    const QImage framed = shown();

    QTest::keyClick(w.Box(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.Part("Edit1"));
    QTRY_COMPARE(shown(), plain);
    QCOMPARE(w.Box()->CursorSquare(), square);
    QVERIFY(w.Box()->CursorShown());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QVERIFY(w.Box()->hasFocus());
    QTRY_COMPARE(shown(), framed);
}

void EditorKeyboardTest::focusMarkShowsWithTheKeyboard_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("clickable");  // a click gives it the focus
    for (const char* name :
         {"Edit1", "Edit2", "Edit3", "BitBtn1", "BitBtn2", "BitBtn3", "BitBtn5", "BitBtn4"})
        QTest::newRow(name) << QString::fromLatin1(name) << true;
    QTest::newRow("Image1") << QStringLiteral("Image1") << false;
}

void EditorKeyboardTest::focusMarkShowsWithTheKeyboard() {
    QFETCH(QString, name);
    QFETCH(bool, clickable);
    EditorKeys w;
    w.benutzerF->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.benutzerF.get()));
    QWidget* control = w.Part(name.toLatin1().constData());
    // The box shows in the scroll box's view; the field is larger.
    QWidget* shown = control == w.Box() ? w.Scroll()->viewport() : control;
    CheckFocusMarkComesWithTheKeyboard(control, shown, clickable);
}

QTEST_MAIN(EditorKeyboardTest)
#include "EditorKeyboardTest.moc"
