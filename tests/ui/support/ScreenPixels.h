#pragma once
// What a widget shows on screen: the pixels its window last put out, read
// back from the screen rather than painted afresh. A widget grab paints the
// widget anew; this shows only what the game itself painted.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

inline QImage OnScreen(const QWidget* widget) {
    const QWidget* window = widget->window();
    const QPoint at = widget->mapTo(window, QPoint(0, 0));
    const QPixmap shot = window->screen()->grabWindow(window->winId(), at.x(), at.y(),
                                                      widget->width(), widget->height());
    return shot.toImage().scaled(widget->size()).convertToFormat(QImage::Format_RGB32);
}
