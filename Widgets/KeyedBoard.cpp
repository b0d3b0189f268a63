#include "Widgets/KeyedBoard.h"

#include <QKeyEvent>
#include <QPainter>

#include "Artwork/Artwork.h"
#include "Code/Board/CursorFrame.h"
#include "Platform/Qt/QtCanvas.h"
#include "Widgets/CursorKeys.h"

void KeyedBoard::keyPressEvent(QKeyEvent* event) {
    if (!TakeBoardKey(*event, [this](const BoardCommand& command) { emit boardKey(command); }))
        QWidget::keyPressEvent(event);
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
