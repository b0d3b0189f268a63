#pragma once
// A title bar with the caption only, for a window without the window
// system's frame: the window's title on the active caption's colours.
// Dragging it moves the window, through the window system.
#include <QWidget>

class CaptionBar : public QWidget {
public:
    static constexpr int kHeight = 23;

    explicit CaptionBar(QWidget* window);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
