/*
 * Measures colour contrast and uses it to find a focus ring in an image, then checks that ring on
 * a live control. The search tries ring positions from the area's edge inwards and accepts the
 * first that is one even colour and stands out from what it encloses. The live check moves the
 * focus with real key events and reads the screen again after each move.
 */
#include "tests/ui/support/FocusPixels.h"

#include "tests/ui/support/ScreenPixels.h"
#include "tests/ui/support/UiHarness.h"

#include <QApplication>
#include <QWidget>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

double Luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// The pixels of a ring `width` pixels wide along the inside of the box.
std::vector<QPoint> Ring(const QRect& box, int width) {
    std::vector<QPoint> points;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            // QRect's right() and bottom() are the last pixels inside, so no 1 is subtracted here.
            const int fromEdge =
                std::min({x - box.left(), y - box.top(), box.right() - x, box.bottom() - y});
            if (fromEdge < width) points.emplace_back(x, y);
        }
    }
    return points;
}

// The furthest inside the area's edge that the mark is looked for.
constexpr int kLargestInset = 4;
constexpr int kMarkWidth = 2;

}  // namespace

double Contrast(const QColor& a, const QColor& b) {
    const double one = Luminance(a) + 0.05;
    const double other = Luminance(b) + 0.05;
    return one > other ? one / other : other / one;
}

bool ShowsFocusMark(const QImage& image, const QRect& area) {
    for (int inset = 0; inset <= kLargestInset; ++inset) {
        const QRect box = area.adjusted(inset, inset, -inset, -inset);
        // Both sides must exceed 6 pixels, which leaves at least 3 by 3 inside the ring. Larger
        // insets only shrink the box, so the search ends here.
        if (box.width() <= 2 * kMarkWidth + 2 || box.height() <= 2 * kMarkWidth + 2) break;
        const std::vector<QPoint> ring = Ring(box, kMarkWidth);
        const QColor colour = image.pixelColor(ring.front());
        bool even = true;
        for (const QPoint& at : ring) even = even && image.pixelColor(at) == colour;
        if (!even) continue;
        const QRect inside = box.adjusted(kMarkWidth, kMarkWidth, -kMarkWidth, -kMarkWidth);
        int standingOut = 0;
        const std::vector<QPoint> within = Ring(inside, 1);
        for (const QPoint& at : within)
            if (Contrast(image.pixelColor(at), colour) >= 3.0) ++standingOut;
        // Three quarters are enough: a 3 by 3 inside has 8 edge pixels, of which 6 must stand out.
        if (standingOut * 4 >= static_cast<int>(within.size()) * 3) return true;
    }
    return false;
}

void CheckFocusMarkComesWithTheKeyboard(QWidget* control, QWidget* shown, bool clickable) {
    const auto marked = [shown] { return ShowsFocusMark(OnScreen(shown), shown->rect()); };
    const auto key = [](Qt::Key which) { QTest::keyClick(QApplication::focusWidget(), which); };
    control->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(control->hasFocus());
    // Steps off the control first, so that the Tab below is what brings the focus back.
    key(Qt::Key_Backtab);
    QVERIFY(!control->hasFocus());
    QTRY_VERIFY(!marked());

    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control);
    QTRY_VERIFY(marked());
    key(Qt::Key_Backtab);
    QVERIFY(!control->hasFocus());
    QTRY_VERIFY(!marked());

    if (!clickable) return;
    QTest::mousePress(control, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseRelease(control, Qt::LeftButton, {}, QPoint(-20, -20));
    QCOMPARE(QApplication::focusWidget(), control);
    // Every repaint the click asked for has reached the screen.
    QVERIFY(RunPendingEvents());
    // Checked once, not retried: a retry could pass on a mark that shows at first and vanishes
    // later.
    QVERIFY(!marked());
}
