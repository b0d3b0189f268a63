/*
 * Paints the squares in view from the game state and turns mouse, wheel and resize events into
 * signals. Pixel places are worked out from the cell size and the host's two scroll positions each
 * time they are needed. State, settings, host and controller are held by reference, so they must
 * stay alive as long as the widget may paint or change focus.
 */
#include "MainFrm/BoardWidget.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include "Artwork/Artwork.h"
#include "Code/Board/BoardHost.h"
#include "Code/Board/SquareGeometry.h"
#include "Platform/Qt/QtCanvas.h"
#include "Widgets/WidgetLook.h"

BoardWidget::BoardWidget(const GameState& state, const Settings& settings, const BoardHost& host,
                         const BoardController& controller, QWidget* parent)
    : KeyedBoard(parent), state_(state), settings_(settings), host_(host), controller_(controller) {
    setObjectName(QStringLiteral("Image1"));
    setAutoFillBackground(true);
    SetColour(this, QPalette::Window, QtCanvas::ToQt(kButtonFace));
    setFont(SansFont(11, true));
    // Qt goes on filling the background before each paintEvent, so a pixel the painting leaves out
    // shows the button-face colour, not old content.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // The keyboard plays here: Tab and a click bring the focus.
    setFocusPolicy(Qt::StrongFocus);
}

void BoardWidget::RepaintSquareNow(int column, int row, const std::optional<Cell>& spadeOverFace) {
    // The overlay outlasts this call, since paintEvent reads it on each paint; the next call
    // without a face takes it away.
    spade_.reset();
    if (spadeOverFace) spade_ = SpadeOverlay{column, row, *spadeOverFace};
    const int size = state_.CellSize;
    const auto [x, y] =
        SquareCorner(size, host_.HorizontalPosition(), host_.VerticalPosition(), {column, row});
    const QRect square(x, y, size, size);
    // repaint() paints before it returns, so the square is on screen even if the caller then
    // pauses. Called during a paintEvent it could recurse, so there the square is only queued.
    if (painting_)
        update(square);
    else
        repaint(square);
}

void BoardWidget::RepaintNow() {
    if (painting_)
        update();
    else
        repaint();
}

void BoardWidget::paintEvent(QPaintEvent* event) {
    painting_ = true;
    QPainter painter(this);
    painter.setFont(font());
    QtCanvas canvas(painter, &Artwork::BoardPicture);
    const QRect area = event->rect();
    // QRect's right() and bottom() are the last pixels inside: an area from 0 with width 16 has
    // right() 15, and 16 is passed.
    PaintView(state_, canvas, host_.HorizontalPosition(), host_.VerticalPosition(), area.left(),
              area.top(), area.right() + 1, area.bottom() + 1, spade_);
    // Drawn after the squares, which would otherwise cover the frame.
    if (hasFocus() && controller_.CursorInView()) {
        const int size = state_.CellSize;
        const auto [x, y] = SquareCorner(size, host_.HorizontalPosition(), host_.VerticalPosition(),
                                         CursorSquare());
        PaintCursorFrameOver(painter, x, y, x + size, y + size);
    }
    painting_ = false;
}

void BoardWidget::focusInEvent(QFocusEvent*) { UpdateCursorSquare(); }

void BoardWidget::focusOutEvent(QFocusEvent* event) {
    KeyedBoard::focusOutEvent(event);
    // This only queues a paint, which asks hasFocus() when it runs and so leaves the frame out.
    UpdateCursorSquare();
}

void BoardWidget::UpdateCursorSquare() {
    if (!controller_.CursorInView()) return;
    const int size = state_.CellSize;
    const auto [x, y] =
        SquareCorner(size, host_.HorizontalPosition(), host_.VerticalPosition(), CursorSquare());
    // A pixel more all round: at a fractional scale the frame's edges are
    // rounded to whole device pixels.
    update(QRect(x, y, size, size).adjusted(-1, -1, 1, 1));
}

void BoardWidget::mouseReleaseEvent(QMouseEvent* event) {
    MouseButton button = MouseButton::Other;
    switch (event->button()) {
    case Qt::LeftButton:
        button = MouseButton::Left;
        break;
    case Qt::RightButton:
        button = MouseButton::Right;
        break;
    case Qt::MiddleButton:
        button = MouseButton::Middle;
        break;
    default:
        break;
    }
    // The position may hold fractions of a pixel; toPoint() rounds them, so 10.6 becomes 11.
    const QPoint at = event->position().toPoint();
    emit released(button, at.x(), at.y());
}

void BoardWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit resized();
}

void BoardWidget::wheelEvent(QWheelEvent* event) {
    const QPoint delta = event->angleDelta();
    // A movement with any vertical part counts as vertical, and its horizontal part is dropped.
    const bool sideways = delta.y() == 0 && delta.x() != 0;
    const Qt::Orientation orientation =
        sideways || event->modifiers().testFlag(Qt::ShiftModifier) ? Qt::Horizontal : Qt::Vertical;
    wheelRest_ += sideways ? delta.x() : delta.y();
    constexpr int kNotch = 120;  // eighths of a degree in one notch
    // Three events of 50 add up to 150: one notch is sent and 30 stays. Division rounds towards
    // zero, so -150 likewise gives -1 and leaves -30.
    const int notches = wheelRest_ / kNotch;
    wheelRest_ -= notches * kNotch;
    if (notches != 0) emit wheeled(orientation, notches);
    event->accept();
}
