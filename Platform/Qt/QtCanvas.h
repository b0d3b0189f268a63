#pragma once
#include <QColor>
#include <QPainter>
#include <QPixmap>

#include "Platform/Canvas.h"

// Where a canvas takes its pictures from: the picture at a device pixel
// ratio (the game's artwork, which lies above this layer, gives them).
using PictureSource = QPixmap (*)(Picture picture, qreal devicePixelRatio);

// The game's canvas on a QPainter, drawing crisp, un-antialiased squares.
class QtCanvas : public Canvas {
public:
    QtCanvas(QPainter& painter, PictureSource pictures);

    void SetPenColour(Colour c) override { pen_ = ToQt(c); }
    void SetBrushColour(Colour c) override { brush_ = ToQt(c); }
    void SetFontColour(Colour c) override { font_ = ToQt(c); }
    void FrameRect(int left, int top, int right, int bottom) override;
    void FillRect(int left, int top, int right, int bottom) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void TextOut(int x, int y, const std::string& text) override;
    void DrawPicture(Picture picture, int x, int y, int size) override;

    static QColor ToQt(Colour c) { return QColor(c.r, c.g, c.b); }

private:
    QPainter& painter_;
    PictureSource pictures_;
    QColor pen_{Qt::black};
    QColor brush_{Qt::white};
    QColor font_{Qt::black};
};
