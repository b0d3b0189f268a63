#include "BenutzerFrm/EditorPaintBox.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "BenutzerFrm/Field/EditorPainter.h"
#include "Platform/Qt/QtCanvas.h"

EditorPaintBox::EditorPaintBox(const EditorField& field, QWidget* parent)
    : QWidget(parent), field_(field) {
    setObjectName(QStringLiteral("Image1"));
    // The caption follows the pointer without a button held.
    setMouseTracking(true);
}

void EditorPaintBox::SetCursor(Square square, bool shown) {
    if (square == cursor_ && shown == cursorShown_) return;
    cursor_ = square;
    cursorShown_ = shown;
    update();
    emit cursorChanged();
}

void EditorPaintBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    QtCanvas canvas(painter);
    const QRect area = event->rect();
    PaintEditorSquares(
        field_, canvas,
        SquaresTouching(field_, area.left(), area.top(), area.right() + 1, area.bottom() + 1));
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
