/*
 * Answers a screen reader's questions about the editor's field by reading it from the paint box at
 * each call, so no copy can go stale. Rows and columns count from 0 here but from 1 in the field's
 * grid, so each method that takes or returns a position shifts it by one.
 */
#include "BenutzerFrm/EditorBoxAccessible.h"

#include "BenutzerFrm/EditorPaintBox.h"
#include "BenutzerFrm/Field/EditorPainter.h"
#include "BenutzerFrm/Field/EditorSurface.h"
#include "Widgets/GridAnnouncer.h"

QString EditorSquareName(const Cell& cell) {
    return EditorFaceOf(cell) == EditorFace::Mine ? QStringLiteral("Mine") : QStringLiteral("frei");
}

EditorBoxAccessible::EditorBoxAccessible(EditorPaintBox* box)
    : GridAccessible(box, QStringLiteral("Feld"), box->Controller()), box_(box) {}

int EditorBoxAccessible::Rows() const { return EditorSquares(box_->Field()).rows; }
int EditorBoxAccessible::Columns() const { return EditorSquares(box_->Field()).columns; }

QString EditorBoxAccessible::SquareName(int row, int column) const {
    // The grid takes the column first, the reverse of this method's parameters. No range check is
    // made here.
    return EditorSquareName(box_->Field().EditorGrid(column + 1, row + 1));
}

QRect EditorBoxAccessible::SquareRect(int row, int column) const {
    // Neighbours share their outline: each square owns one more pixel.
    const int size = box_->Field().SquarePixels;
    const BoardPixel corner = SquareCorner(size, 0, 0, {column + 1, row + 1});
    return QRect(corner.x, corner.y, size + 1, size + 1);
}

QPoint EditorBoxAccessible::SquareAt(QPoint pixel) const {
    const Square square = SquareAtPixel(box_->Field().SquarePixels, 0, 0, pixel.x(), pixel.y());
    // Undoes the shift made in SquareRect: the field's square 1, 1 becomes 0, 0.
    return {square.column - 1, square.row - 1};
}

GridAnnouncer* AnnounceEditorBox(EditorPaintBox* box) {
    return AnnounceGrid<EditorPaintBox, EditorBoxAccessible>(box);
}
