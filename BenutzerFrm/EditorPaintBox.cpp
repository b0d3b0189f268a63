#include "BenutzerFrm/EditorPaintBox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "Artwork/Artwork.h"
#include "BenutzerFrm/Field/EditorPainter.h"
#include "Code/Board/Zoom.h"
#include "Platform/Qt/QtCanvas.h"

EditorPaintBox::EditorPaintBox(const EditorField& field, const BoardController& controller,
                               QWidget* parent)
    : KeyedBoard(parent), field_(field), controller_(controller) {
    setObjectName(QStringLiteral("Image1"));
    // The caption follows the pointer without a button held.
    setMouseTracking(true);
    // Tab brings the keyboard here after the buttons; the mouse leaves the
    // focus where it is.
    setFocusPolicy(Qt::TabFocus);
}

void EditorPaintBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    QtCanvas canvas(painter, &Artwork::BoardPicture);
    const QRect area = event->rect();
    PaintEditorSquares(
        field_, canvas,
        SquaresTouching(field_, area.left(), area.top(), area.right() + 1, area.bottom() + 1));
    // The box scrolls in a scroll area: the focus mark goes along the edge
    // of the part in view, and the cursor's frame is drawn wherever it is.
    focusMark_.Paint(painter, *this, visibleRegion().boundingRect());
    if (!hasFocus() || !controller_.CursorOnField()) return;
    // The frame over the square with its outline.
    const int size = field_.SquarePixels;
    const auto [left, top] = SquareCorner(size, 0, 0, CursorSquare());
    PaintCursorFrameOver(painter, left, top, left + size + 1, top + size + 1,
                         ZoomFactor(size, kEditorSquarePixels));
}

namespace {

// The pixel under the pointer; a position just left of or above the box
// stays negative.
QPoint PixelAt(const QMouseEvent* event) {
    const QPointF at = event->position();
    return {static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y()))};
}

}  // namespace

void EditorPaintBox::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = PixelAt(event);
    emit moved(at.x(), at.y());
}

void EditorPaintBox::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = PixelAt(event);
    emit released(at.x(), at.y());
}

// The cursor's frame and the focus mark come and go with the focus; the
// part in view is all that shows either.
void EditorPaintBox::focusInEvent(QFocusEvent* event) {
    focusMark_.FocusIn(event->reason());
    update();
}

void EditorPaintBox::focusOutEvent(QFocusEvent* event) {
    KeyedBoard::focusOutEvent(event);
    update();
}
