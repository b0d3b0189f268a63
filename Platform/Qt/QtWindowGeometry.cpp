/*
 * Turns outer window sizes and positions, frame included, into client sizes and moves for a
 * QWidget, keeping the framed window within the work area. SetSize, SetLeft and SetTop limit the
 * request in advance, by the real frame once the window is shown and by an estimate before. Where
 * the program places windows, PlaceWatch has KeepInWorkArea correct the result after a move,
 * resize or show. Elsewhere ResizeWatch holds back a size asked for just after leaving the
 * maximised state until the compositor's own resize has arrived.
 */
#include "Platform/Qt/QtWindowGeometry.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "Platform/Qt/WindowSystem.h"

// Sees the window's resizes, for a size that waits for one.
class QtWindowGeometry::ResizeWatch : public QObject {
public:
    explicit ResizeWatch(QtWindowGeometry& geometry) : geometry_(geometry) {
        geometry.window_.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Only the first resize after SetMaximised(false) releases the waiting size; the one that
        // Resize causes below finds the flag already cleared.
        if (event->type() == QEvent::Resize && geometry_.leavingMaximised_) {
            geometry_.leavingMaximised_ = false;
            // After the compositor's resize has been dealt with.
            QTimer::singleShot(0, this, [this] {
                if (!geometry_.waitingSize_) return;
                const QSize size = *geometry_.waitingSize_;
                geometry_.waitingSize_.reset();
                geometry_.Resize(size);
            });
        }
        return false;
    }

private:
    QtWindowGeometry& geometry_;
};

// Sees where the window system put the window and what frame it gave it.
class QtWindowGeometry::PlaceWatch : public QObject {
public:
    explicit PlaceWatch(QtWindowGeometry& geometry) : geometry_(geometry) {
        geometry.window_.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show) {
            // Once the window system's own handling of the change is done.
            QTimer::singleShot(0, this, [this] { geometry_.KeepInWorkArea(); });
        }
        return false;
    }

private:
    QtWindowGeometry& geometry_;
};

namespace {

QRect WorkArea(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

}  // namespace

QtWindowGeometry::QtWindowGeometry(QWidget& window, const QWidget* menuBar, int barsGrowth)
    : window_(window), menuBar_(menuBar), barsGrowth_(barsGrowth) {
    if (ProgramPlacesWindows()) placeWatch_ = std::make_unique<PlaceWatch>(*this);
}

QtWindowGeometry::~QtWindowGeometry() = default;

int QtWindowGeometry::MenuHeight() const {
    return menuBar_ != nullptr ? menuBar_->sizeHint().height() : 0;
}

// Before the window is shown there is no real frame to ask for, so the nominal one stands in,
// without the menu adjustment that CountedFrame adds.
QMargins QtWindowGeometry::FrameEstimate() const {
    const QWindow* handle = window_.windowHandle();
    if (handle != nullptr && window_.isVisible()) return handle->frameMargins();
    const int side = kFrameWidth / 2;
    return {side, kFrameHeight - side, side, side};
}

void QtWindowGeometry::SetSize(int width, int height) {
    corrections_ = 0;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        width = std::min(width, screen->size().width());
        height = std::min(height, screen->size().height());
    }
    // The caller's size counts the nominal frame, which comes off here to leave the client area;
    // the floor of 1 keeps a tiny request from going to zero or below.
    QSize client(std::max(width - kFrameWidth, 1),
                 std::max(height - kFrameHeight - MenuAdjust(), 1));
    // The window with its real frame within the work area.
    const QRect area = WorkArea(window_);
    if (area.isValid()) {
        const QMargins frame = FrameEstimate();
        // The drawn frame can be larger than the counted one, hence this second limit: a work area
        // 1000 wide with 5 pixels of frame a side leaves at most 990 for the client.
        client = client.boundedTo(QSize(area.width() - frame.left() - frame.right(),
                                        area.height() - frame.top() - frame.bottom()));
        client = client.expandedTo(QSize(1, 1));
    }
    if (leavingMaximised_) {
        waitingSize_ = client;
        return;
    }
    Resize(client);
}

void QtWindowGeometry::Resize(QSize client) { window_.resize(client); }

QPoint QtWindowGeometry::InWorkArea(QPoint at) const {
    const QRect area = WorkArea(window_);
    if (!area.isValid()) return at;
    const QMargins frame = FrameEstimate();
    // Bounded by the area so that the upper limit below cannot fall under the lower one, which
    // std::clamp forbids. With an area from 0 to 1000 and a window 300 wide, a left of 900 becomes
    // 700.
    const QSize outer =
        (window_.size() + QSize(frame.left() + frame.right(), frame.top() + frame.bottom()))
            .boundedTo(area.size());
    return {std::clamp(at.x(), area.left(), area.left() + area.width() - outer.width()),
            std::clamp(at.y(), area.top(), area.top() + area.height() - outer.height())};
}

void QtWindowGeometry::SetLeft(int left) {
    corrections_ = 0;
    window_.move(InWorkArea({left, window_.y()}));
}

void QtWindowGeometry::SetTop(int top) {
    corrections_ = 0;
    window_.move(InWorkArea({window_.x(), top}));
}

void QtWindowGeometry::KeepInWorkArea() {
    const QWindow* handle = window_.windowHandle();
    if (!window_.isVisible() || !window_.isWindow() || handle == nullptr) return;
    if (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    // The window's own frame, as the window system reports it now (the
    // widget's may still be the one from before the window was framed).
    const QRect area = WorkArea(window_);
    const QRect frame = handle->frameGeometry();
    // The move and resize below raise events that bring PlaceWatch back here, so a window system
    // that insists on its own placement could keep this going; after three corrections it rests
    // until SetSize, SetLeft or SetTop resets the count.
    if (!area.isValid() || area.contains(frame) || corrections_ >= 3) return;
    ++corrections_;
    const QMargins margins = handle->frameMargins();
    const QSize room(area.width() - margins.left() - margins.right(),
                     area.height() - margins.top() - margins.bottom());
    // Shrinks first, since the position below is worked out from the new size.
    if (frame.width() > area.width() || frame.height() > area.height())
        window_.resize(window_.size().boundedTo(room).expandedTo(QSize(1, 1)));
    const QSize outer =
        (window_.size() + QSize(margins.left() + margins.right(), margins.top() + margins.bottom()))
            .boundedTo(area.size());
    const int left =
        std::clamp(frame.left(), area.left(), area.left() + area.width() - outer.width());
    const int top =
        std::clamp(frame.top(), area.top(), area.top() + area.height() - outer.height());
    // The frame's corner, for the window system to put the frame there.
    window_.windowHandle()->setFramePosition(QPoint(left, top));
}

FrameMargins QtWindowGeometry::CountedFrame() const {
    // 4 pixels a side, and the caption (with the menu line's difference)
    // above the client area.
    const int side = kFrameWidth / 2;
    return {side, kFrameHeight - side + MenuAdjust(), side, side};
}

FrameMargins QtWindowGeometry::DrawnFrame() const {
    const QWindow* handle = window_.windowHandle();
    if (handle == nullptr) return {};
    const QMargins frame = handle->frameMargins();
    return {frame.left(), frame.top(), frame.right(), frame.bottom()};
}

void QtWindowGeometry::SetMaximised(bool maximised) {
    const Qt::WindowStates states = window_.windowState();
    if (maximised) {
        // A size still waiting was meant for the unmaximised window; applied later, it would
        // resize the maximised one.
        leavingMaximised_ = false;
        waitingSize_.reset();
        window_.setWindowState(states | Qt::WindowMaximized);
        return;
    }
    // Without this, a window that is not maximised would wait for a resize that may never come,
    // and SetSize would go on holding sizes back.
    if (!states.testFlag(Qt::WindowMaximized)) return;
    window_.setWindowState(states & ~Qt::WindowStates(Qt::WindowMaximized));
    if (!ProgramPlacesWindows() && window_.isVisible()) {
        if (!watch_) watch_ = std::make_unique<ResizeWatch>(*this);
        leavingMaximised_ = true;
    }
}
