#include "Widgets/KeyedBoard.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>

#include "Artwork/Artwork.h"
#include "Code/Board/CursorFrame.h"
#include "Platform/Qt/QtCanvas.h"
#include "Widgets/CursorKeys.h"

void KeyedBoard::keyPressEvent(QKeyEvent* event) {
    if (IsScreenReaderModifier(*event)) readerKeyDown_ = true;
    // A screen reader's command is its modifier key held with another key
    // (Orca: Insert or Caps Lock, with Return for where-am-I, with Space
    // for its settings). Orca takes both keys for itself; when it answers
    // late, Qt hands them on to us anyway, in the order they came, so the
    // modifier's press arrives first. A key pressed while it is held is the
    // screen reader's, and must never act on the field. Without a screen
    // reader, Insert or Caps Lock is no modifier, and Return opens as ever.
    if (readerKeyDown_ && QAccessible::isActive()) return;
    if (!TakeBoardKey(*event, [this](const BoardCommand& command) { emit boardKey(command); }))
        QWidget::keyPressEvent(event);
}

void KeyedBoard::keyReleaseEvent(QKeyEvent* event) {
    // A held key repeats as releases and presses marked as repeats.
    if (IsScreenReaderModifier(*event) && !event->isAutoRepeat()) readerKeyDown_ = false;
    QWidget::keyReleaseEvent(event);
}

void KeyedBoard::focusOutEvent(QFocusEvent* event) {
    // Its release may go to another window.
    readerKeyDown_ = false;
    QWidget::focusOutEvent(event);
}

void KeyedBoard::PaintCursorFrameOver(QPainter& painter, int left, int top, int right, int bottom,
                                      double zoom) {
    // Device pixels to a board pixel.
    const qreal scale = painter.deviceTransform().m11();
    if (scale <= 0) return;
    painter.save();
    // The canvas counts device pixels, so the rings fall on whole ones.
    painter.scale(1.0 / scale, 1.0 / scale);
    QtCanvas canvas(painter, &Artwork::BoardPicture);
    PaintCursorFrame(canvas, ToDevicePixels(left, top, right, bottom, scale),
                     CursorRingWidth(scale * zoom));
    painter.restore();
}
