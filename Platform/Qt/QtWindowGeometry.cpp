/*
 * Translates between the outer sizes the game counts in and the client sizes Qt uses. SetSize
 * normally resizes at once, but while the window is leaving its maximised state it parks the
 * client size in waitingSize_. ResizeWatch sees the next resize, clears leavingMaximised_ and
 * applies the parked size from the event loop.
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
        if (event->type() == QEvent::Resize && geometry_.leavingMaximised_) {
            geometry_.leavingMaximised_ = false;
            // After the compositor's resize has been dealt with.
            QTimer::singleShot(0, this, [this] {
                // SetMaximised(true) may have dropped the size before this timer ran.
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

QtWindowGeometry::QtWindowGeometry(QWidget& window, const QWidget* menuBar)
    : window_(window), menuBar_(menuBar) {}

QtWindowGeometry::~QtWindowGeometry() = default;

int QtWindowGeometry::MenuHeight() const {
    return menuBar_ != nullptr ? menuBar_->sizeHint().height() : 0;
}

void QtWindowGeometry::SetSize(int width, int height) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        width = std::min(width, screen->size().width());
        height = std::min(height, screen->size().height());
    }
    // With a menu bar 25 pixels high MenuAdjust is 19 - 25 = -6, so a height of 273 gives a client
    // of 273 - 31 + 6 = 248: 25 for the bar and 223 for the board.
    const QSize client(std::max(width - kFrameWidth, 1),
                       std::max(height - kFrameHeight - MenuAdjust(), 1));
    if (leavingMaximised_) {
        waitingSize_ = client;
        return;
    }
    Resize(client);
}

void QtWindowGeometry::Resize(QSize client) { window_.resize(client); }

FrameMargins QtWindowGeometry::CountedFrame() const {
    // 4 pixels a side, and the caption (with the menu line's difference)
    // above the client area.
    const int side = kFrameWidth / 2;
    return {side, kFrameHeight - side + MenuAdjust(), side, side};
}

FrameMargins QtWindowGeometry::DrawnFrame() const {
    const QWindow* handle = window_.windowHandle();
    // No native window exists yet, so there is no frame to measure.
    if (handle == nullptr) return {};
    const QMargins frame = handle->frameMargins();
    return {frame.left(), frame.top(), frame.right(), frame.bottom()};
}

void QtWindowGeometry::SetMaximised(bool maximised) {
    const Qt::WindowStates states = window_.windowState();
    if (maximised) {
        leavingMaximised_ = false;
        waitingSize_.reset();
        window_.setWindowState(states | Qt::WindowMaximized);
        return;
    }
    // Without this, a window that was not maximised could start waiting for a resize that has no
    // reason to come.
    if (!states.testFlag(Qt::WindowMaximized)) return;
    window_.setWindowState(states & ~Qt::WindowStates(Qt::WindowMaximized));
    if (!ProgramPlacesWindows() && window_.isVisible()) {
        if (!watch_) watch_ = std::make_unique<ResizeWatch>(*this);
        leavingMaximised_ = true;
    }
}
