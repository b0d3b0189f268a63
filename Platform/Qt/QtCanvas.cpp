/*
 * Draws the canvas calls straight onto a borrowed QPainter, using the pen, brush and font colours
 * last set on the canvas. Rectangles are half-open: right and bottom lie just outside the shape.
 */
#include "Platform/Qt/QtCanvas.h"

#include <QFontMetrics>

QtCanvas::QtCanvas(QPainter& painter, PictureSource pictures)
    : painter_(painter), pictures_(pictures) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

void QtCanvas::FrameRect(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    // One-pixel lines along the edges of [left, right) x [top, bottom).
    const int w = right - left, h = bottom - top;
    painter_.fillRect(left, top, w, 1, pen_);
    painter_.fillRect(left, bottom - 1, w, 1, pen_);
    painter_.fillRect(left, top, 1, h, pen_);
    painter_.fillRect(right - 1, top, 1, h, pen_);
}

void QtCanvas::FillRect(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    painter_.fillRect(left, top, right - left, bottom - top, brush_);
}

void QtCanvas::Rectangle(int left, int top, int right, int bottom) {
    // A square from 0 to 10 fills pixels 1 to 8 and frames 0 and 9; at a width of 2 or less the
    // interior is empty and only the frame is drawn.
    FillRect(left + 1, top + 1, right - 1, bottom - 1);
    FrameRect(left, top, right, bottom);
}

void QtCanvas::Ellipse(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setPen(QPen(pen_, 1));
    painter_.setBrush(brush_);
    // The outline is centred on its path, so half a pixel inwards keeps it within the bounds: 0 to
    // 10 gives a path from 0.5 to 9.5.
    painter_.drawEllipse(QRectF(left + 0.5, top + 0.5, right - left - 1, bottom - top - 1));
    painter_.restore();
}

void QtCanvas::TextOut(int x, int y, const std::string& text) {
    const QString s = QString::fromStdString(text);
    const QFontMetrics metrics(painter_.font());
    painter_.fillRect(x, y, metrics.horizontalAdvance(s), metrics.height(), brush_);
    painter_.setPen(font_);
    // drawText wants the baseline, while y is the top of the text.
    painter_.drawText(x, y + metrics.ascent(), s);
}

void QtCanvas::DrawPicture(Picture picture, int x, int y, int size) {
    const qreal ratio = painter_.device() != nullptr ? painter_.device()->devicePixelRatioF() : 1.0;
    if (size == kPictureSize) {
        painter_.drawPixmap(x, y, pictures_(picture, ratio));
        return;
    }
    // The picture drawn afresh for as many device pixels as it covers, so
    // that it stays as sharp as at its own size.
    QPixmap pixmap = pictures_(picture, ratio * size / kPictureSize);
    // At ratio 2 and half size the picture was requested at ratio 1; marked as 2, it covers half
    // the length.
    pixmap.setDevicePixelRatio(ratio);
    painter_.drawPixmap(x, y, pixmap);
}
