// The field editor from the keyboard: its paint box joins the Tab order
// after the buttons, carries a cursor that the keys move and the scroll box
// follows, and Space or Return toggles a mine as a mouse release there does.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "BenutzerFrm/EditorPaintBox.h"
#include "BenutzerFrm/Field/EditorPainter.h"
#include "BenutzerFrm/TBenutzerF.h"
#include "Code/BoardCursor.h"
#include "MainFrm/TMainF.h"
#include "tests/support/GridCounts.h"
#include "tests/ui/support/BoardDriver.h"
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
    void boxJoinsTheTabOrderAfterTheButtons();
    void scrollBoxFollowsTheCursor();
    void spaceAndReturnToggleAMineAsAClickDoes();
    void mouseReleaseMovesAndHidesTheCursor();
    void smallerFieldKeepsTheCursorInside();
    void cursorFrameShowsOnMinedAndEmptySquares_data();
    void cursorFrameShowsOnMinedAndEmptySquares();
};

void EditorKeyboardTest::boxJoinsTheTabOrderAfterTheButtons() {
    EditorKeys w;
    w.benutzerF->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.benutzerF.get()));
    w.Part("Edit3")->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), w.Part("Edit3"));
    for (const char* next : {"BitBtn2", "BitBtn3", "BitBtn5", "BitBtn4", "Image1", "Edit1"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.Part(next));
    }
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

// The frame, rendered at a screen's scale: a black ring and a yellow one
// inside it around the square with its outline, on whole device pixels;
// nothing else of the box changes.
void EditorKeyboardTest::cursorFrameShowsOnMinedAndEmptySquares() {
    QFETCH(qreal, scale);
    EditorKeys w;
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
        const QString wrong = RingMismatch(plain, framed, box, CursorRingWidth(scale));
        if (!wrong.isEmpty()) QFAIL(qPrintable(wrong));
    }
}

QTEST_MAIN(EditorKeyboardTest)
#include "EditorKeyboardTest.moc"
