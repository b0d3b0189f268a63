#include "BenutzerFrm/EditorBoxAccessible.h"

#include "BenutzerFrm/EditorPaintBox.h"
#include "BenutzerFrm/Field/EditorPainter.h"
#include "Widgets/GridAnnouncer.h"

QString EditorSquareName(const Cell& cell) {
    return cell.Mine != 0 ? QStringLiteral("Mine") : QStringLiteral("frei");
}

EditorBoxAccessible::EditorBoxAccessible(EditorPaintBox* box)
    : GridAccessible(box, QStringLiteral("Feld")), box_(box) {}

int EditorBoxAccessible::Rows() const { return box_->Field().EditorGrid.Rows(); }
int EditorBoxAccessible::Columns() const { return box_->Field().EditorGrid.Columns(); }

QString EditorBoxAccessible::SquareName(int row, int column) const {
    return EditorSquareName(box_->Field().EditorGrid(column + 1, row + 1));
}

QRect EditorBoxAccessible::SquareRect(int row, int column) const {
    // Neighbours share their outline: each square owns one more pixel.
    return QRect(column * kEditorSquarePixels, row * kEditorSquarePixels, kEditorSquarePixels + 1,
                 kEditorSquarePixels + 1);
}

QPoint EditorBoxAccessible::SquareAt(QPoint pixel) const {
    return {pixel.x() / kEditorSquarePixels, pixel.y() / kEditorSquarePixels};
}

QPoint EditorBoxAccessible::CursorPlace() const {
    const Square square = box_->CursorSquare();
    return {square.column - 1, square.row - 1};
}

bool EditorBoxAccessible::CursorShown() const { return box_->CursorShown(); }

namespace {

QAccessibleInterface* EditorBoxFactory(const QString&, QObject* object) {
    if (auto* box = qobject_cast<EditorPaintBox*>(object)) return new EditorBoxAccessible(box);
    return nullptr;
}

}  // namespace

GridAnnouncer* AnnounceEditorBox(EditorPaintBox* box) {
    QAccessible::installFactory(EditorBoxFactory);
    const EditorField& field = box->Field();
    auto* announcer = new GridAnnouncer(box, [&field] {
        return GridShape{field.EditorGrid.Rows(), field.EditorGrid.Columns(), 0};
    });
    QObject::connect(box, &EditorPaintBox::cursorChanged, announcer, &GridAnnouncer::CursorMoved);
    return announcer;
}
