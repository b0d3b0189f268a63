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
#include "tests/ui/support/UiHarness.h"

Q_DECLARE_METATYPE(Square)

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
    void cursorIsHiddenUntilTheFirstKey();
    void cursorMoves_data();
    void cursorMoves();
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

void EditorKeyboardTest::cursorIsHiddenUntilTheFirstKey() {
    EditorKeys w;
    QVERIFY(!w.Box()->CursorShown());
    // Scrolled three squares right and two down, the first key shows the
    // cursor on the first whole square in view and changes nothing else.
    w.Scroll()->horizontalScrollBar()->setValue(3 * 16);
    w.Scroll()->verticalScrollBar()->setValue(2 * 16);
    const int mines = w.editor.EditorMines;
    w.Key(Qt::Key_Right);
    QVERIFY(w.Box()->CursorShown());
    QCOMPARE(w.Box()->CursorSquare(), (Square{4, 3}));
    QCOMPARE(w.editor.EditorMines, mines);
    w.Key(Qt::Key_Right);
    QCOMPARE(w.Box()->CursorSquare(), (Square{5, 3}));
}

void EditorKeyboardTest::cursorMoves_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<Square>("from");
    QTest::addColumn<Square>("to");
    QTest::addColumn<int>("pages");  // pages added to the row of `to`

    const int none = Qt::NoModifier, ctrl = Qt::ControlModifier;
    QTest::newRow("right") << int(Qt::Key_Right) << none << Square{5, 5} << Square{6, 5} << 0;
    QTest::newRow("left") << int(Qt::Key_Left) << none << Square{5, 5} << Square{4, 5} << 0;
    QTest::newRow("up") << int(Qt::Key_Up) << none << Square{5, 5} << Square{5, 4} << 0;
    QTest::newRow("down") << int(Qt::Key_Down) << none << Square{5, 5} << Square{5, 6} << 0;
    QTest::newRow("left edge") << int(Qt::Key_Left) << none << Square{1, 5} << Square{1, 5} << 0;
    QTest::newRow("right edge") << int(Qt::Key_Right) << none << Square{kColumns, 5}
                                << Square{kColumns, 5} << 0;
    QTest::newRow("top edge") << int(Qt::Key_Up) << none << Square{5, 1} << Square{5, 1} << 0;
    QTest::newRow("bottom edge") << int(Qt::Key_Down) << none << Square{5, kRows}
                                 << Square{5, kRows} << 0;
    QTest::newRow("home") << int(Qt::Key_Home) << none << Square{7, 9} << Square{1, 9} << 0;
    QTest::newRow("end") << int(Qt::Key_End) << none << Square{7, 9} << Square{kColumns, 9} << 0;
    QTest::newRow("ctrl+home") << int(Qt::Key_Home) << ctrl << Square{7, 9} << Square{1, 1} << 0;
    QTest::newRow("ctrl+end") << int(Qt::Key_End) << ctrl << Square{7, 9} << Square{kColumns, kRows}
                              << 0;
    QTest::newRow("page down") << int(Qt::Key_PageDown) << none << Square{7, 1} << Square{7, 1}
                               << 1;
    QTest::newRow("page up at the top")
        << int(Qt::Key_PageUp) << none << Square{7, 2} << Square{7, 1} << 0;
    QTest::newRow("page down at the bottom")
        << int(Qt::Key_PageDown) << none << Square{7, kRows - 1} << Square{7, kRows} << 0;
}

void EditorKeyboardTest::cursorMoves() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(Square, from);
    QFETCH(Square, to);
    QFETCH(int, pages);
    EditorKeys w;
    QVERIFY(w.Page() > 0 && w.Page() < kRows - 1);
    w.Box()->SetCursor(from, true);
    to.row += pages * w.Page();
    w.Key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(w.Box()->CursorSquare(), to);
    QVERIFY(w.InView(to));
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
        // Square (3, 2), with or without its mine.
        if ((w.editor.EditorGrid(3, 2).Mine != 0) != mined)
            QTest::mouseClick(w.Box(), Qt::LeftButton, {}, QPoint(2 * 16 + 8, 16 + 8));
        QCOMPARE(w.editor.EditorGrid(3, 2).Mine != 0, mined);
        w.Box()->SetCursor({3, 2}, false);
        const QImage plain = render();
        w.Box()->SetCursor({3, 2}, true);
        const QImage framed = render();
        const int ring = CursorRingWidth(scale);
        const DeviceRect box = ToDevicePixels(2 * 16, 16, 3 * 16 + 1, 2 * 16 + 1, scale);
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                const int fromEdge =
                    std::min({x - box.left, y - box.top, box.right - 1 - x, box.bottom - 1 - y});
                QColor expected = plain.pixelColor(x, y);
                if (fromEdge >= 0 && fromEdge < ring) expected = QColor(0, 0, 0);
                if (fromEdge >= ring && fromEdge < 2 * ring) expected = QColor(255, 255, 0);
                if (framed.pixelColor(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            }
        }
    }
}

QTEST_MAIN(EditorKeyboardTest)
#include "EditorKeyboardTest.moc"
