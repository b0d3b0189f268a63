/*
 * Paints the window's title on a strip along its top and hands a left-button press to the window
 * system as a move. The width is read once, in the constructor, so the window needs its final
 * width before.
 */
#include "InfoFrm/CaptionBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "Widgets/WidgetLook.h"

CaptionBar::CaptionBar(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("CaptionBar"));
    setGeometry(0, 0, window->width(), Scaled(kHeight));
    setFont(TextFont(13, true));
    // Qt skips erasing the background, so paintEvent must fill the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CaptionBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The desktop's highlight, with its own text colour where that reads on
    // it, or else black or white.
    const QColor face = palette().color(QPalette::Active, QPalette::Highlight);
    painter.fillRect(rect(), face);
    painter.setPen(ReadableOn(face, palette().color(QPalette::Active, QPalette::HighlightedText),
                              {Qt::black, Qt::white}));
    painter.setFont(font());
    painter.drawText(rect().adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     window()->windowTitle());
}

void CaptionBar::mousePressEvent(QMouseEvent* event) {
    // windowHandle is null until the window has a native one; such presses go to QWidget.
    if (event->button() == Qt::LeftButton && window()->windowHandle() != nullptr) {
        window()->windowHandle()->startSystemMove();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}
