// The board zoomed in the main window: the zoom keys and the menu items,
// the board's squares at 100, 200 and 400 percent painted where a click
// finds them, the window fitted to them, the editor's box alike, a reveal
// that goes on through a zoom, the contrast option's item, and the flag
// standing out from its square in either look.
#include <QAction>
#include <QMenu>
#include <QScrollArea>
#include <QWindow>
#include <QtTest>
#include <algorithm>

#include "Artwork/Artwork.h"
#include "BenutzerFrm/EditorPaintBox.h"
#include "BenutzerFrm/TBenutzerF.h"
#include "Code/Board/BoardTables.h"
#include "Code/Board/ColourVision.h"
#include "Code/Board/SquareGeometry.h"
#include "Code/Board/Zoom.h"
#include "Code/Field/Cell.h"
#include "Code/Rules/StartField.h"
#include "MainFrm/BoardWidget.h"
#include "MainFrm/TMainF.h"
#include "Platform/Qt/QtCanvas.h"
#include "tests/ui/support/BoardDriver.h"
#include "tests/ui/support/UiHarness.h"

namespace {

struct Zoomed : GameWindows {
    Zoomed() {
        StartUp();
        QCoreApplication::processEvents();
        platform.messages.clear();
    }
    BoardWidget* Board() const { return Find<BoardWidget>(mainF.get(), "Image1"); }
    QAction* Item(const char* name) const { return Find<QAction>(mainF.get(), name); }
    int Size() const { return state.CellSize; }

    // Ctrl with a key on the board, as the player presses it.
    void Press(Qt::Key key, Qt::KeyboardModifiers more = Qt::NoModifier) {
        QTest::keyClick(Board(), key, Qt::ControlModifier | more);
    }

    // Zooms with Ctrl+Plus from 100 % to the percent.
    void ZoomTo(int percent) {
        Press(Qt::Key_0);
        for (int at = 100; at < percent; at += 25) Press(Qt::Key_Plus);
    }

    // The board as it shows now, at the screen's scale.
    QImage Shot() const {
        const qreal scale = Board()->devicePixelRatioF();
        QImage image((QSizeF(Board()->size()) * scale).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        Board()->render(&image);
        return image;
    }
};

QColor At(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

QString Name(const QColor& c) {
    return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// The square at (column, row), `size` pixels, painted raised as a covered
// square is: `bevel` pixels of highlight along its top and left, as many
// of shadow along its bottom and right, the face inside. Empty when so.
QString CoveredSquareFault(const QImage& shot, Square square, int size, int bevel) {
    const auto [x, y] = SquareCorner(size, 0, 0, square);
    const QColor light = QtCanvas::ToQt(kButtonHighlight);
    const QColor dark = QtCanvas::ToQt(kButtonShadow);
    const QColor face = QtCanvas::ToQt(kButtonFace);
    const auto expect = [&](int px, int py, const QColor& colour, const char* what) -> QString {
        const QColor seen = At(shot, px, py);
        if (seen == colour) return {};
        return QStringLiteral("%1 at %2,%3 is %4, not %5")
            .arg(QLatin1String(what))
            .arg(px)
            .arg(py)
            .arg(Name(seen), Name(colour));
    };
    for (int k = 0; k < bevel; ++k) {
        for (const QString& fault : {expect(x + size / 2, y + k, light, "top bevel"),
                                     expect(x + k, y + size / 2, light, "left bevel"),
                                     expect(x + size / 2, y + size - 1 - k, dark, "bottom bevel"),
                                     expect(x + size - 1 - k, y + size / 2, dark, "right bevel")})
        {
            if (!fault.isEmpty()) return fault;
        }
    }
    for (const QString& fault : {expect(x + bevel, y + size / 2, face, "face by the left bevel"),
                                 expect(x + size - 1 - bevel, y + bevel, face, "face at top right"),
                                 expect(x + size / 2, y + size / 2, face, "face")})
    {
        if (!fault.isEmpty()) return fault;
    }
    // The next square begins right after it with its own highlight.
    return expect(x + size, y + size / 2, light, "the next square's bevel");
}

// RingMismatch within a band along the box: the frame's two rings and a
// device pixel on either side of them. The digits and marks inside the
// square lie further in (from 9 of its 24 parts), and the band keeps the
// comparison to what the frame may touch.
QString RingMismatchAlongTheEdge(const QImage& plain, const QImage& framed, const DeviceRect& box,
                                 int ring) {
    for (int y = std::max(0, box.top - 1); y < std::min(plain.height(), box.bottom + 1); ++y) {
        for (int x = std::max(0, box.left - 1); x < std::min(plain.width(), box.right + 1); ++x) {
            const int fromEdge =
                std::min({x - box.left, y - box.top, box.right - 1 - x, box.bottom - 1 - y});
            if (fromEdge > 3 * ring) continue;
            QColor expected = plain.pixelColor(x, y);
            if (fromEdge >= 0 && fromEdge < ring) expected = QColor(255, 255, 255);
            if (fromEdge >= ring && fromEdge < 3 * ring) expected = QColor(0, 0, 0);
            if (framed.pixelColor(x, y) != expected)
                return QStringLiteral("pixel %1,%2").arg(x).arg(y);
        }
    }
    return {};
}

}  // namespace

class ZoomTest : public QObject {
    Q_OBJECT
private slots:
    void squaresAndClicksAtEachZoom_data();
    void squaresAndClicksAtEachZoom();
    void squaresStayCrispAtEveryScale_data();
    void squaresStayCrispAtEveryScale();
    void menuItemsZoomAndKeepTheirLimits();
    void editorBoxFollowsTheZoom();
    void revealGoesOnThroughAZoomAndTheContrastOption();
    void contrastOptionRepaintsTheBoardAndIsKept();
    void flagStandsOutFromItsSquare_data();
    void flagStandsOutFromItsSquare();
    void normalFlagIsTheBoardPicture_data();
    void normalFlagIsTheBoardPicture();
};

void ZoomTest::squaresAndClicksAtEachZoom_data() {
    QTest::addColumn<int>("percent");
    QTest::newRow("100") << 100;
    QTest::newRow("200") << 200;
    QTest::newRow("400") << 400;
}

// The squares at a zoom: painted where the geometry puts them, bevels
// scaled, the window fitted to the field at that size, and a click at a
// square's centre (and at its last pixel) acting on that square.
void ZoomTest::squaresAndClicksAtEachZoom() {
    QFETCH(int, percent);
    Zoomed w;
    FieldFromPicture(*w.mainF, {"......", "*.....", "......"});
    w.ZoomTo(percent);
    const int size = 24 * percent / 100;
    QCOMPARE(w.Size(), size);
    QCOMPARE(w.funky.settings.zoomPercent, percent);
    // Ctrl+0 at 100 % changes nothing, and stores nothing.
    if (percent != 100)
        QCOMPARE(w.platform.settingsStore.values["Ansicht/Zoom"], std::to_string(percent));
    // The window fits the field as for a new one, and the whole field is in
    // view, none of it scrolled.
    const int margin = size * 3 / 2;
    QCOMPARE(w.mainF->Game().board.Window().Width(), std::max(margin + size * 6, 210));
    QCOMPARE(w.mainF->Game().board.Window().Height(), margin + size * 3 + 150);
    QTRY_VERIFY_WITH_TIMEOUT(w.Board()->width() >= 6 * size, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(w.Board()->height() >= 3 * size, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(w.state.VisibleColumns, 6, 10000);
    QCOMPARE(w.state.VisibleRows, 3);
    QVERIFY(w.state.ViewColumns >= 6);
    QVERIFY(w.state.ViewRows >= 3);
    QCOMPARE(w.mainF->Game().board.HorizontalPosition(), 0);

    const int bevel = LayoutOfSquare(size).bevel;
    QCOMPARE(bevel, percent / 100);
    QVERIFY(RunPendingEvents());
    const QImage covered = w.Shot();
    for (const Square square : {Square{1, 1}, Square{4, 2}, Square{5, 3}}) {
        const QString fault = CoveredSquareFault(covered, square, size, bevel);
        if (!fault.isEmpty())
            QFAIL(qPrintable(
                QStringLiteral("square %1,%2: %3").arg(square.column).arg(square.row).arg(fault)));
    }

    // A right click at the centre of (4, 1) flags it, one at the last pixel
    // of (3, 3) flags that, a left click opens (2, 2), which counts the
    // mine beside it.
    ClickSquare(w.Board(), Qt::RightButton, {4, 1}, size);
    QCOMPARE(w.state.Grid(4, 1).Value, CellFlagged);
    QTest::mouseClick(w.Board(), Qt::RightButton, {}, QPoint(3 * size - 1, 3 * size - 1));
    QCOMPARE(w.state.Grid(3, 3).Value, CellFlagged);
    QCOMPARE(w.state.Grid(4, 3).Value, CellCovered);
    QCOMPARE(w.state.Grid(3, 2).Value, CellCovered);
    ClickSquare(w.Board(), Qt::LeftButton, {2, 2}, size);
    QTRY_COMPARE_WITH_TIMEOUT(w.state.Grid(2, 2).Value, 1, 10000);
    QCOMPARE(w.state.Grid(1, 2).Value, CellCovered);
    // The opened square shows sunken, its face plain where the digit is not.
    QVERIFY(RunPendingEvents());
    const QImage opened = w.Shot();
    const auto [x, y] = SquareCorner(size, 0, 0, {2, 2});
    QCOMPARE(At(opened, x, y + size / 2), QtCanvas::ToQt(kButtonShadow));
    QCOMPARE(At(opened, x + size - 1, y + size / 2), QtCanvas::ToQt(kButtonHighlight));
    QCOMPARE(At(opened, x + bevel + 1, y + size - bevel - 2), QtCanvas::ToQt(kButtonFace));
    // The digit is drawn, in its colour, within the square.
    bool digitSeen = false;
    const QColor blue = QtCanvas::ToQt(NormalSquareColours.digits[1]);
    for (int py = y; py < y + size && !digitSeen; ++py)
        for (int px = x; px < x + size && !digitSeen; ++px) digitSeen = At(opened, px, py) == blue;
    QVERIFY(digitSeen);
}

void ZoomTest::squaresStayCrispAtEveryScale_data() {
    QTest::addColumn<int>("percent");
    QTest::addColumn<qreal>("scale");
    for (const int percent : {125, 150, 200, 325, 400}) {
        for (const qreal scale : {1.0, 1.25, 1.5, 2.0}) {
            const QByteArray name =
                QByteArray::number(percent) + " % at " + QByteArray::number(scale);
            QTest::newRow(name.constData()) << percent << scale;
        }
    }
}

// The board rendered at a screen's scale and a zoom: a covered square's
// device pixels are its three colours only, never a blend of them, its
// edges fall where the squares' own edges are rounded to, and the cursor's
// frame is two whole rings of the zoomed width, with nothing else changed
// along them, that stand out on every face.
void ZoomTest::squaresStayCrispAtEveryScale() {
    QFETCH(int, percent);
    QFETCH(qreal, scale);
    Zoomed w;
    FieldFromPicture(*w.mainF, {"....", ".*..", "...."});
    w.state.Grid(1, 1).Value = 0;
    w.state.Grid(2, 1).Value = 1;
    w.state.Grid(3, 1).Value = CellFlagged;
    w.state.Grid(4, 1).Value = CellQuestioned;
    w.state.Grid(2, 2).Value = CellMineShown;
    w.ZoomTo(percent);
    const int size = w.Size();
    QCOMPARE(size, 24 * percent / 100);
    QVERIFY(RunPendingEvents());
    const auto render = [&] {
        QImage image((QSizeF(4 * size, 3 * size) * scale).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        w.Board()->render(&image, QPoint(), QRegion(0, 0, 4 * size, 3 * size));
        return image;
    };
    const QImage plain = render();
    const QColor light = QtCanvas::ToQt(kButtonHighlight);
    const QColor dark = QtCanvas::ToQt(kButtonShadow);
    const QColor face = QtCanvas::ToQt(kButtonFace);
    // The covered square (3, 3), in device pixels.
    const DeviceRect square = ToDevicePixels(2 * size, 2 * size, 3 * size, 3 * size, scale);
    for (int y = square.top; y < square.bottom; ++y) {
        for (int x = square.left; x < square.right; ++x) {
            const QColor seen = plain.pixelColor(x, y);
            if (seen != light && seen != dark && seen != face)
                QFAIL(
                    qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(Name(seen))));
        }
    }
    QCOMPARE(plain.pixelColor(square.left, (square.top + square.bottom) / 2), light);
    QCOMPARE(plain.pixelColor(square.right - 1, (square.top + square.bottom) / 2), dark);
    QCOMPARE(plain.pixelColor((square.left + square.right) / 2, square.bottom - 1), dark);

    const int ring = CursorRingWidth(scale * ZoomFactor(size));
    QVERIFY(ring >= CursorRingWidth(scale));
    const Square faces[] = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {2, 2}, {3, 3}};
    for (const Square at : faces) {
        ClickSquare(w.Board(), Qt::MiddleButton, at, size);
        const QImage before = render();
        QTest::keyClick(w.Board(), Qt::Key_Left);
        QCOMPARE(w.mainF->Controller().CursorSquare(), at);
        QVERIFY(RunPendingEvents());
        const QImage framed = render();
        const DeviceRect box = ToDevicePixels((at.column - 1) * size, (at.row - 1) * size,
                                              at.column * size, at.row * size, scale);
        QString wrong = RingMismatchAlongTheEdge(before, framed, box, ring);
        if (wrong.isEmpty()) {
            const QString faint = FrameContrastFault(before, framed, box, 3 * ring);
            if (!faint.isEmpty()) wrong = QStringLiteral("faint on the %1 side").arg(faint);
        }
        if (!wrong.isEmpty())
            QFAIL(qPrintable(
                QStringLiteral("square %1,%2 %3").arg(at.column).arg(at.row).arg(wrong)));
    }
}

// The items "Größer" and "Kleiner" step the zoom, "Normalgröße" goes back
// to 100 %, and the limits hold: no step past 400 % or below 100 %.
void ZoomTest::menuItemsZoomAndKeepTheirLimits() {
    Zoomed w;
    QAction* larger = w.Item("Groesser1");
    QAction* smaller = w.Item("Kleiner1");
    QAction* normal = w.Item("Normal1");
    QVERIFY(larger != nullptr && smaller != nullptr && normal != nullptr);
    QCOMPARE(larger->text(), QStringLiteral("Größer"));
    QCOMPARE(smaller->text(), QStringLiteral("Kleiner"));
    QCOMPARE(normal->text(), QStringLiteral("Normalgröße"));
    QCOMPARE(larger->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Plus));
    QCOMPARE(smaller->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
    QCOMPARE(normal->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
    QMenu* view = Find<QMenu>(w.mainF.get(), "Ansicht1");
    QVERIFY(view != nullptr);
    QCOMPARE(view->title(), QStringLiteral("Ansicht"));
    smaller->trigger();
    QCOMPARE(w.Size(), 24);
    larger->trigger();
    QCOMPARE(w.Size(), 30);
    for (int i = 0; i < 20; ++i) larger->trigger();
    QCOMPARE(w.Size(), 96);
    QCOMPARE(w.funky.settings.zoomPercent, 400);
    smaller->trigger();
    QCOMPARE(w.Size(), 90);
    normal->trigger();
    QCOMPARE(w.Size(), 24);
    // Ctrl+Minus from the keyboard, and Ctrl+Equals where Plus takes Shift.
    w.Press(Qt::Key_Equal);
    w.Press(Qt::Key_Equal);
    QCOMPARE(w.Size(), 36);
    w.Press(Qt::Key_Minus);
    QCOMPARE(w.Size(), 30);
    // Plus from a keyboard where it needs Shift.
    w.Press(Qt::Key_Plus, Qt::ShiftModifier);
    QCOMPARE(w.Size(), 36);
    // Without a screen reader the keypad's keys zoom as well.
    w.Press(Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(w.Size(), 42);
    w.Press(Qt::Key_0, Qt::KeypadModifier);
    QCOMPARE(w.Size(), 24);
}

// The editor's box follows the zoom: its squares 16 pixels at 100 %, 32
// at 200 %, the pointer's caption naming the square under it, a click
// toggling that square.
void ZoomTest::editorBoxFollowsTheZoom() {
    Zoomed w;
    w.Item("Normal1")->trigger();
    w.benutzerF->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.benutzerF.get()));
    auto* box = Find<EditorPaintBox>(w.benutzerF.get(), "Image1");
    QVERIFY(box != nullptr);
    QCOMPARE(box->width(), 16 * w.editor.EditorColumns + 1);
    for (const int percent : {200, 100, 400}) {
        w.mainF->activateWindow();
        w.mainF->Zoom(ZoomChange::Normal);
        for (int at = 100; at < percent; at += 25) w.mainF->Zoom(ZoomChange::In);
        const int size = 16 * percent / 100;
        QCOMPARE(w.editor.SquarePixels, size);
        QCOMPARE(box->width(), size * w.editor.EditorColumns + 1);
        QCOMPARE(box->height(), size * w.editor.EditorRows + 1);
        // The box's new size has been laid out and its caption painted; the
        // pointer goes to the editor's window.
        w.benutzerF->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.benutzerF.get()));
        QVERIFY(RunPendingEvents());
        // The pointer moves in the editor's own window (a move by the
        // pointer's screen position would reach the main window where the
        // two overlap), twice, so that one goes somewhere new.
        QWindow* window = w.benutzerF->windowHandle();
        const auto inWindow = [&](QPoint at) { return box->mapTo(w.benutzerF.get(), at); };
        QTest::mouseMove(window, inWindow(QPoint(2 * size + 1, size + 1)));
        QTest::mouseMove(window, inWindow(QPoint(2 * size + size / 2, size + size / 2)));
        QTRY_COMPARE_WITH_TIMEOUT(w.benutzerF->windowTitle(), QStringLiteral("3,2"), 10000);
        const int before = w.editor.EditorMines;
        const bool mined = w.editor.EditorGrid(3, 2).Mine != 0;
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(2 * size + 1, size + 1));
        QCOMPARE(w.editor.EditorGrid(3, 2).Mine != 0, !mined);
        QCOMPARE(w.editor.EditorMines, before + (mined ? -1 : 1));
    }
    w.benutzerF->hide();
}

// A zoom and the contrast option during a reveal's pause: the reveal goes
// on and opens the whole flood, at the new size.
void ZoomTest::revealGoesOnThroughAZoomAndTheContrastOption() {
    Zoomed w;
    FieldFromPicture(*w.mainF, {"....", "....", "....", "...*"});
    bool zoomed = false, switched = false;
    w.events.duringWaits.push_back([&] {
        QTest::keyClick(w.Board(), Qt::Key_Plus, Qt::ControlModifier);
        zoomed = true;
    });
    w.events.duringWaits.push_back([&] {
        w.Item("Kontrast1")->trigger();
        switched = true;
    });
    ClickSquare(w.Board(), Qt::LeftButton, {1, 1}, 24);
    QTRY_VERIFY_WITH_TIMEOUT(zoomed && switched, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(w.state.Grid(3, 4).Value, 1, 10000);
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 4; ++c)
            if (c + r < 7) QCOMPARE(w.state.Grid(c, r).Value == CellCovered, false);
    QCOMPARE(w.Size(), 30);
    QVERIFY(w.funky.settings.highContrast);
}

// "Hoher Kontrast" is checkable, off at first; on, the board paints in the
// contrast colours (the opened face white, the covered one grey), and the
// choice is kept for the next run.
void ZoomTest::contrastOptionRepaintsTheBoardAndIsKept() {
    Zoomed w;
    QAction* contrast = w.Item("Kontrast1");
    QVERIFY(contrast != nullptr);
    QCOMPARE(contrast->text(), QStringLiteral("Hoher Kontrast"));
    QVERIFY(contrast->isCheckable());
    QVERIFY(!contrast->isChecked());
    FieldFromPicture(*w.mainF, {"....", "....", "...*"});
    w.state.Grid(1, 1).Value = 0;
    w.Board()->update();
    QVERIFY(RunPendingEvents());
    QCOMPARE(At(w.Shot(), 12, 12), QtCanvas::ToQt(kButtonFace));
    QCOMPARE(At(w.Shot(), 36, 12), QtCanvas::ToQt(kButtonFace));
    contrast->trigger();
    QVERIFY(contrast->isChecked());
    QVERIFY(w.funky.settings.highContrast);
    QCOMPARE(w.platform.settingsStore.values["Ansicht/Kontrast"], "1");
    QVERIFY(RunPendingEvents());
    QCOMPARE(At(w.Shot(), 12, 12), QtCanvas::ToQt(HighContrastSquareColours.openedFace));
    QCOMPARE(At(w.Shot(), 36, 12), QtCanvas::ToQt(HighContrastSquareColours.coveredFace));
    contrast->trigger();
    QVERIFY(!w.funky.settings.highContrast);
    QCOMPARE(w.platform.settingsStore.values["Ansicht/Kontrast"], "0");
    QVERIFY(RunPendingEvents());
    QCOMPARE(At(w.Shot(), 12, 12), QtCanvas::ToQt(kButtonFace));
}

namespace {

// A field of a covered square (1, 1) and a flagged one (2, 1), in the
// contrast colours or the board's own, zoomed to the percent; the board as
// it shows then.
QImage FlagRow(Zoomed& w, bool contrast, int percent) {
    FieldFromPicture(*w.mainF, {"..", ".."});
    w.state.Grid(2, 1).Value = CellFlagged;
    if (contrast) w.Item("Kontrast1")->trigger();
    w.ZoomTo(percent);
    if (!RunPendingEvents()) return {};
    return w.Shot();
}

}  // namespace

void ZoomTest::flagStandsOutFromItsSquare_data() {
    QTest::addColumn<bool>("contrast");
    QTest::addColumn<int>("percent");
    for (const bool contrast : {true, false})
        for (const int percent : {100, 200, 400})
            QTest::newRow(
                (QByteArray(contrast ? "contrast " : "normal ") + QByteArray::number(percent))
                    .constData())
                << contrast << percent;
}

// A flagged square is told from a covered one by its flag, and a player
// who needs the contrast option must see that flag at least as well as
// everyone else sees the normal one: most of the pixels the flag changes
// on the square's face stand out from the face by at least 3 : 1, at every
// zoom. (The normal flag, blue and red on light grey, gets 70 to 80 % of
// them; only the pennant's light end and the edges are faint.)
void ZoomTest::flagStandsOutFromItsSquare() {
    QFETCH(bool, contrast);
    QFETCH(int, percent);
    Zoomed w;
    const QImage shot = FlagRow(w, contrast, percent);
    QVERIFY(!shot.isNull());
    QCOMPARE(w.funky.settings.highContrast, contrast);
    const int size = w.Size();
    const int bevel = LayoutOfSquare(size).bevel;
    const qreal scale = shot.devicePixelRatio();
    const QColor face = QtCanvas::ToQt(SquareColoursFor(contrast).coveredFace);
    // The covered square beside it shows the face the flag is measured on.
    const DeviceRect middle = ToDevicePixels(size / 2, size / 2, size / 2 + 1, size / 2 + 1, scale);
    QCOMPARE(At(shot, middle.left, middle.top), face);
    const StandOut flag = StandOutFrom(
        shot, ToDevicePixels(size + bevel, bevel, 2 * size - bevel, size - bevel, scale), face);
    qInfo("%d of %d flag pixels stand out by 3 : 1 (%.0f %%), on a face of %d", flag.clear,
          flag.changed, flag.changed == 0 ? 0.0 : 100.0 * flag.clear / flag.changed, flag.area);
    // The flag covers a good part of the face, so a blank square cannot pass.
    QVERIFY2(flag.changed >= flag.area / 5,
             qPrintable(QStringLiteral("only %1 pixels drawn").arg(flag.changed)));
    QVERIFY2(flag.clear >= 0.6 * flag.changed,
             qPrintable(QStringLiteral("only %1 of the flag's %2 pixels stand out by 3 : 1")
                            .arg(flag.clear)
                            .arg(flag.changed)));
}

void ZoomTest::normalFlagIsTheBoardPicture_data() {
    QTest::addColumn<int>("percent");
    for (const int percent : {100, 200, 400})
        QTest::newRow(QByteArray::number(percent).constData()) << percent;
}

// Without the contrast option a flagged square is drawn as it always was:
// the covered square with the board's flag picture on it, pixel for pixel.
void ZoomTest::normalFlagIsTheBoardPicture() {
    QFETCH(int, percent);
    Zoomed w;
    const QImage shot = FlagRow(w, false, percent);
    QVERIFY(!shot.isNull());
    const int size = w.Size();
    const SquareLayout layout = LayoutOfSquare(size);
    const DeviceRect square = ToDevicePixels(size, 0, 2 * size, size, shot.devicePixelRatio());
    // The covered square (1, 1) put in the flagged one's place, with the
    // flag picture drawn on it through the game's own canvas.
    QImage expected = shot.copy();
    expected.setDevicePixelRatio(shot.devicePixelRatio());
    {
        QPainter painter(&expected);
        QImage covered = shot.copy(0, 0, square.right - square.left, square.bottom - square.top);
        covered.setDevicePixelRatio(shot.devicePixelRatio());
        painter.drawImage(QPointF(size, 0), covered);
        painter.setClipRect(QRect(size, 0, size, size));
        QtCanvas canvas(painter, &Artwork::BoardPicture);
        canvas.DrawPicture(Picture::Flag, size + layout.flagLeft, layout.flagTop, layout.picture);
    }
    for (int y = square.top; y < square.bottom; ++y)
        for (int x = square.left; x < square.right; ++x)
            if (At(shot, x, y) != At(expected, x, y))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3, not %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(Name(At(shot, x, y)), Name(At(expected, x, y)))));
}

QTEST_MAIN(ZoomTest)
#include "ZoomTest.moc"
