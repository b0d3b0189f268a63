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

void FocusMark::Paint(QPainter& painter, const QWidget& widget, const QRect& box) const {
    if (!Shown(widget) || box.width() < 2 * kWidth || box.height() < 2 * kWidth) return;
    const QColor colour = widget.palette().color(QPalette::WindowText);
    const int right = box.x() + box.width();
    const int bottom = box.y() + box.height();
    painter.fillRect(QRect(box.x(), box.y(), box.width(), kWidth), colour);
    painter.fillRect(QRect(box.x(), bottom - kWidth, box.width(), kWidth), colour);
    painter.fillRect(QRect(box.x(), box.y() + kWidth, kWidth, box.height() - 2 * kWidth), colour);
    painter.fillRect(QRect(right - kWidth, box.y() + kWidth, kWidth, box.height() - 2 * kWidth),
                     colour);
}
