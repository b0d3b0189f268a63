#pragma once
#include <QSize>
#include <QWidget>
#include <memory>
#include <optional>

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

    QtWindowGeometry(QWidget& window, const QWidget* menuBar = nullptr);
    ~QtWindowGeometry() override;

    int Left() const override { return window_.x(); }
    int Top() const override { return window_.y(); }
    int Width() const override { return ClientSize().width() + kFrameWidth; }
    int Height() const override { return ClientSize().height() + kFrameHeight + MenuAdjust(); }
    void SetLeft(int left) override { window_.move(left, window_.y()); }
    void SetTop(int top) override { window_.move(window_.x(), top); }
    void SetSize(int width, int height) override;
    FrameMargins CountedFrame() const override;
    FrameMargins DrawnFrame() const override;
    void SetMaximised(bool maximised) override;

    // Client height of the menu line (our menu bar's real height).
    int MenuHeight() const;

private:
    class ResizeWatch;

    int MenuAdjust() const { return menuBar_ != nullptr ? kMenuLine - MenuHeight() : 0; }
    QSize ClientSize() const { return waitingSize_.value_or(window_.size()); }
    void Resize(QSize client);

    QWidget& window_;
    const QWidget* menuBar_;
    // A Wayland compositor lets a window out of its maximised state in its
    // own time, and a window must keep the maximised size until it has. A
    // size asked for meanwhile waits for the window's first resize after.
    bool leavingMaximised_ = false;
    std::optional<QSize> waitingSize_;
    std::unique_ptr<ResizeWatch> watch_;
};
