/*
 * Keeps one flag, whether the focus counts as come by keyboard, and draws the mark from it as two
 * nested rings. FocusIn has to run on each focus event, as Shown relies on the flag it left.
 */
#include "Widgets/FocusMark.h"

#include <QPalette>

void FocusMark::FocusIn(Qt::FocusReason reason) {
    switch (reason) {
    case Qt::MouseFocusReason:
        byKeyboard_ = false;
        break;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        break;
    default:
        byKeyboard_ = true;
        break;
    }
}

namespace {

// A ring `width` pixels wide along the inside of the box.
void Ring(QPainter& painter, const QRect& box, int width, const QColor& colour) {
    // One past the last pixel, unlike QRect::right(), which is one less.
    const int right = box.x() + box.width();
    const int bottom = box.y() + box.height();
    painter.fillRect(QRect(box.x(), box.y(), box.width(), width), colour);
    painter.fillRect(QRect(box.x(), bottom - width, box.width(), width), colour);
    // The sides fit between the top and bottom strips: in a box 20 high, a ring 2 wide has sides
    // 16 high.
    painter.fillRect(QRect(box.x(), box.y() + width, width, box.height() - 2 * width), colour);
    painter.fillRect(QRect(right - width, box.y() + width, width, box.height() - 2 * width),
                     colour);
}

}  // namespace

void FocusMark::Paint(QPainter& painter, const QWidget& widget, const QRect& box) const {
    const int inset = kWidth + kLining;
    // With an inset of 3, a box needs at least 7 pixels each way, or the rings would leave no
    // middle.
    if (!Shown(widget) || box.width() <= 2 * inset || box.height() <= 2 * inset) return;
    const QColor colour = widget.palette().color(QPalette::WindowText);
    // White lines dark text's mark, black light text's.
    const QColor lining = colour.lightnessF() < 0.5 ? QColor(Qt::white) : QColor(Qt::black);
    Ring(painter, box, kWidth, colour);
    Ring(painter, box.adjusted(kWidth, kWidth, -kWidth, -kWidth), kLining, lining);
}
