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
// for. No window grows beyond the screen, nor, with the frame the window
// system draws, beyond the part of it the desktop leaves to windows; and
// where the program places its windows, the whole frame is kept there.
class QtWindowGeometry : public WindowGeometry {
public:
    static constexpr int kFrameWidth = 8;
    static constexpr int kFrameHeight = 31;
    static constexpr int kMenuLine = 19;

    // `barsGrowth`: how much taller than the layout's the window's bars
    // are (for a larger desktop font); the window grows by as much, so
    // that the board keeps the room the game's numbers give it.
    QtWindowGeometry(QWidget& window, const QWidget* menuBar = nullptr, int barsGrowth = 0);
    ~QtWindowGeometry() override;

    int Left() const override { return window_.x(); }
    int Top() const override { return window_.y(); }
    int Width() const override { return ClientSize().width() + kFrameWidth; }
    int Height() const override { return ClientSize().height() + kFrameHeight + MenuAdjust(); }
    void SetLeft(int left) override;
    void SetTop(int top) override;
    void SetSize(int width, int height) override;
    FrameMargins CountedFrame() const override;
    FrameMargins DrawnFrame() const override;
    void SetMaximised(bool maximised) override;

    // Client height of the menu line (our menu bar's real height).
    int MenuHeight() const;

private:
    class ResizeWatch;
    class PlaceWatch;

    int MenuAdjust() const {
        return (menuBar_ != nullptr ? kMenuLine - MenuHeight() : 0) - barsGrowth_;
    }
    QSize ClientSize() const { return waitingSize_.value_or(window_.size()); }
    void Resize(QSize client);
    // The frame the window system draws, or while it has drawn none yet,
    // the counted one's caption and sides.
    QMargins FrameEstimate() const;
    // The nearest place to `at` (the frame's top-left corner) where the
    // window lies in the work area.
    QPoint InWorkArea(QPoint at) const;
    // Moves (and if need be shrinks) the window into the work area.
    void KeepInWorkArea();

    QWidget& window_;
    const QWidget* menuBar_;
    int barsGrowth_;
    // A Wayland compositor lets a window out of its maximised state in its
    // own time, and a window must keep the maximised size until it has. A
    // size asked for meanwhile waits for the window's first resize after.
    bool leavingMaximised_ = false;
    std::optional<QSize> waitingSize_;
    std::unique_ptr<ResizeWatch> watch_;
    std::unique_ptr<PlaceWatch> placeWatch_;
    // Corrections made since the game last sized or placed the window: a
    // window system that keeps the window where it is gets no more.
    int corrections_ = 0;
};
