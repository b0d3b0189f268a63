/*
 * Draws a title bar inside a window and lets the player drag the window by it.
 */
#include "InfoFrm/CaptionBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "Widgets/WidgetLook.h"

// The width is taken here once, so the window needs its final width beforehand.
CaptionBar::CaptionBar(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("CaptionBar"));
    setGeometry(0, 0, window->width(), kHeight);
    setFont(SansFont(13, true));
    // Qt then does not clear the background, so paintEvent has to fill the whole rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CaptionBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Active, QPalette::Highlight));
    painter.setPen(palette().color(QPalette::Active, QPalette::HighlightedText));
    painter.setFont(font());
    painter.drawText(rect().adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     window()->windowTitle());
}

void CaptionBar::mousePressEvent(QMouseEvent* event) {
    // The handle is null until the native window exists; such a press, like any other button, goes
    // to QWidget.
    if (event->button() == Qt::LeftButton && window()->windowHandle() != nullptr) {
        window()->windowHandle()->startSystemMove();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}
