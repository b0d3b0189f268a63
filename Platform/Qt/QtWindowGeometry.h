#pragma once
#include <QWidget>

#include "Platform/Platform.h"

// A window's outer rectangle as the game reckons it: the client area plus
// a frame of 4 pixels a side and a 23-pixel caption, and a 19-pixel menu
// line for a window with a menu bar (whatever height our menu bar really
// has): 50 pixels above and below the client area of the main window, as
// its 399-pixel form with a 223-pixel board has them. So the board area of
// a window sized by the game's numbers is what those numbers were made
// for. No window grows beyond the screen.
class QtWindowGeometry : public WindowGeometry {
public:
    static constexpr int kFrameWidth = 8;
    static constexpr int kFrameHeight = 31;
    static constexpr int kMenuLine = 19;

    QtWindowGeometry(QWidget& window, const QWidget* menuBar = nullptr)
        : window_(window), menuBar_(menuBar) {}

    int Left() const override { return window_.x(); }
    int Top() const override { return window_.y(); }
    int Width() const override { return window_.width() + kFrameWidth; }
    int Height() const override { return window_.height() + kFrameHeight + MenuAdjust(); }
    void SetLeft(int left) override { window_.move(left, window_.y()); }
    void SetTop(int top) override { window_.move(window_.x(), top); }
    void SetSize(int width, int height) override;

    // Client height of the menu line (our menu bar's real height).
    int MenuHeight() const;

private:
    int MenuAdjust() const { return menuBar_ != nullptr ? kMenuLine - MenuHeight() : 0; }
    QWidget& window_;
    const QWidget* menuBar_;
};
