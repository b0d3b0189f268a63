/*
 * Starts fields from text pictures, drives a board with synthetic mouse and key events, and judges
 * renderings pixel by pixel. The image checks compare a plain rendering with a framed one, or one
 * image with a face colour, and get their contrast from FocusPixels. The two that give a verdict
 * return an empty string on success and otherwise name a failing place.
 */
#include "tests/ui/support/BoardDriver.h"

#include <QtTest>
#include <algorithm>
#include <functional>

#include "Code/Rules/StartField.h"
#include "MainFrm/TMainF.h"
#include "tests/ui/support/FocusPixels.h"

void FieldFromPicture(TMainF& window, const std::vector<std::string>& picture) {
    GameState& state = window.Game().state;
    // The first row sets the width, so the picture needs at least one row, and no later row may be
    // shorter: the loop below indexes them all up to this width.
    state.Columns = static_cast<int>(picture[0].size());
    state.Rows = static_cast<int>(picture.size());
    int mines = 0;
    for (const std::string& row : picture)
        mines += static_cast<int>(std::count(row.begin(), row.end(), '*'));
    state.MineCount = mines;
    StartField(window.Game(), FieldSquares::Generate);
    // Clears flags as well as setting them, so mines placed by the start give way to the
    // picture's. Grid counts from 1, the picture from 0: Grid(2, 1) takes picture[0][1].
    for (int r = 1; r <= state.Rows; ++r)
        for (int c = 1; c <= state.Columns; ++c)
            state.Grid(c, r).Mine =
                picture[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] == '*';
    QCoreApplication::processEvents();
}

void ClickSquare(QWidget* board, Qt::MouseButton button, Square square, int cellSize,
                 int horizontal, int vertical) {
    const BoardPixel centre = SquareCentre(cellSize, horizontal, vertical, square);
    QTest::mouseClick(board, button, {}, QPoint(centre.x, centre.y));
}

void CursorTo(QWidget* board, const BoardController& controller, Square square) {
    if (!controller.CursorShown()) QTest::keyClick(board, Qt::Key_Right);
    QTest::keyClick(board, Qt::Key_Home, Qt::ControlModifier);
    // From the top left, square (3, 2) takes two Right presses and one Down. The QCOMPARE below
    // catches a walk that ended elsewhere.
    for (int c = 1; c < square.column; ++c) QTest::keyClick(board, Qt::Key_Right);
    for (int r = 1; r < square.row; ++r) QTest::keyClick(board, Qt::Key_Down);
    QCOMPARE(controller.CursorSquare(), square);
}

std::vector<std::string> CueNames(const FakePlatform& platform, const Funky& funky) {
    std::vector<std::string> names;
    // Cuts by length without comparing, so each path must begin with the sound folder; substr
    // throws on a shorter one.
    for (const auto& sound : platform.sounds)
        names.push_back(sound.path.substr(funky.SoundFolder.size()));
    return names;
}

QString RingMismatch(const QImage& plain, const QImage& framed, const DeviceRect& box, int ring) {
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            // The box's right and bottom lie one past its last pixel, hence the -1, and the
            // distance is negative outside the box. With a ring of 1, distance 0 is white, 1 and 2
            // are black, and from 3 on the plain picture must show.
            const int fromEdge =
                std::min({x - box.left, y - box.top, box.right - 1 - x, box.bottom - 1 - y});
            QColor expected = plain.pixelColor(x, y);
            if (fromEdge >= 0 && fromEdge < ring) expected = QColor(255, 255, 255);
            if (fromEdge >= ring && fromEdge < 3 * ring) expected = QColor(0, 0, 0);
            if (framed.pixelColor(x, y) != expected)
                return QStringLiteral("pixel %1,%2").arg(x).arg(y);
        }
    }
    return {};
}

QString FrameContrastFault(const QImage& plain, const QImage& framed, const DeviceRect& box,
                           int thickness) {
    struct Side {
        const char* name;
        // The pixel `along` pixels from the side's start and `depth` into
        // the frame, counted from the box's edge.
        std::function<QPoint(int along, int depth)> at;
        int length;
    };
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    const Side sides[] = {
        {"left", [&](int along, int depth) { return QPoint(box.left + depth, box.top + along); },
         height},
        {"right",
         [&](int along, int depth) { return QPoint(box.right - 1 - depth, box.top + along); },
         height},
        {"top", [&](int along, int depth) { return QPoint(box.left + along, box.top + depth); },
         width},
        {"bottom",
         [&](int along, int depth) { return QPoint(box.left + along, box.bottom - 1 - depth); },
         width},
    };
    const QRect image = plain.rect();
    const auto standsOut = [&](const Side& side, int along) {
        const auto framedAt = [&](int depth) { return framed.pixelColor(side.at(along, depth)); };
        int changed = 0;
        for (int depth = 0; depth < thickness; ++depth)
            if (Contrast(framedAt(depth), plain.pixelColor(side.at(along, depth))) >= 3) ++changed;
        const auto apartFrom = [&](QPoint neighbour) {
            // At the picture's edge there is no neighbour to blend with, which counts as standing
            // apart.
            if (!image.contains(neighbour)) return true;
            for (int depth = 0; depth < thickness; ++depth)
                if (Contrast(framedAt(depth), plain.pixelColor(neighbour)) >= 3) return true;
            return false;
        };
        return changed >= 2 && apartFrom(side.at(along, -1)) &&
               apartFrom(side.at(along, thickness));
    };
    for (const Side& side : sides) {
        // Along the side between the corners, where the frame crosses the
        // square's face.
        int lines = 0, clear = 0;
        // With a length of 20 and a thickness of 3, 14 lines are tested and 11 must be clear: 11 *
        // 4 = 44 reaches 42, 10 * 4 = 40 does not. A side too short for any line fails.
        for (int along = thickness; along < side.length - thickness; ++along, ++lines)
            if (standsOut(side, along)) ++clear;
        if (lines == 0 || clear * 4 < lines * 3) return QString::fromLatin1(side.name);
    }
    return {};
}

StandOut StandOutFrom(const QImage& image, const DeviceRect& area, const QColor& face) {
    StandOut seen;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            ++seen.area;
            const QColor colour = image.pixelColor(x, y);
            if (colour == face) continue;
            ++seen.changed;
            // Counted within changed, so a faint blend with the face raises changed alone.
            if (Contrast(colour, face) >= 3) ++seen.clear;
        }
    }
    return seen;
}
