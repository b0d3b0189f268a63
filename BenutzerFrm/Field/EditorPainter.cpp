/*
 * Turns the editor's field into what its window shows: texts, ranges of squares and the drawing
 * itself. Ranges start as pixel geometry and are cut to the field's size; marking and drawing cut
 * them once more to the squares the grid holds. Marking writes to the field as a painting begins,
 * while drawing only reads it and can be repeated for any range.
 */
#include "BenutzerFrm/Field/EditorPainter.h"

#include <algorithm>
#include <cstdint>

#include "Code/Board/SquareGeometry.h"

std::string SummaryText(const EditorField& field) {
    // Widened before multiplying, so the product of two large sides cannot overflow int.
    const std::int64_t squares = static_cast<std::int64_t>(field.EditorColumns) * field.EditorRows;
    return "Feld: " + std::to_string(field.EditorColumns) + " x " +
           std::to_string(field.EditorRows) + " = " + std::to_string(squares) + " mit " +
           std::to_string(field.EditorMines) + " Minen";
}

EditorRange VisibleRange(const EditorField& field, int horizontalPosition, int verticalPosition,
                         int boxWidth, int boxHeight) {
    const SquareArea reached = SquaresReached(field.SquarePixels, horizontalPosition,
                                              verticalPosition, boxWidth, boxHeight);
    // Only the far ends are cut: with 30 columns, a view reaching column 31 ends at 30.
    return {reached.firstColumn, std::min(reached.lastColumn, field.EditorColumns),
            reached.firstRow, std::min(reached.lastRow, field.EditorRows)};
}

std::string CaptionText(const EditorRange& visible) {
    return std::to_string(visible.firstColumn) + "," + std::to_string(visible.lastColumn) +
           "  -  " + std::to_string(visible.firstRow) + "," + std::to_string(visible.lastRow);
}

std::string PointerText(int x, int y, int squarePixels) {
    // The scroll offsets are 0 because x and y already count from the paint box's own corner, not
    // from the visible part.
    const Square square = SquareAtPixel(squarePixels, 0, 0, x, y);
    return std::to_string(square.column) + "," + std::to_string(square.row);
}

EditorRange PaintRange(const EditorField& field, const EditorRange& visible) {
    // The last row comes from the field, not the view: with rows 5 to 12 of 20 in view, the range
    // is 5 to 20.
    return {visible.firstColumn, visible.lastColumn, visible.firstRow, field.EditorRows};
}

EditorRange SquaresTouching(const EditorField& field, int left, int top, int right, int bottom) {
    const SquareArea touched =
        OutlinedSquaresTouching(field.SquarePixels, left, top, right, bottom);
    return {std::max(touched.firstColumn, 1), std::min(touched.lastColumn, field.EditorColumns),
            std::max(touched.firstRow, 1), std::min(touched.lastRow, field.EditorRows)};
}

namespace {

// The range cut down to the squares the grid really has.
EditorRange InsideGrid(const EditorField& field, const EditorRange& range) {
    // The limits come from the grid, not from EditorColumns and EditorRows, so numbers that
    // disagree with it cannot lead to an index past its end. A range wholly outside ends with
    // first > last, and the callers' loops then do nothing.
    const HeldSquares held = EditorSquares(field);
    return {std::max(range.firstColumn, 1), std::min(range.lastColumn, held.columns),
            std::max(range.firstRow, 1), std::min(range.lastRow, held.rows)};
}

}  // namespace

void MarkSquaresDrawn(EditorField& field, const EditorRange& range) {
    const EditorRange inside = InsideGrid(field, range);
    for (int r = inside.firstRow; r <= inside.lastRow; ++r)
        for (int c = inside.firstColumn; c <= inside.lastColumn; ++c)
            field.EditorGrid(c, r).Changed = 0;
}

EditorPainting BeginEditorPainting(EditorField& field, int horizontalPosition, int verticalPosition,
                                   int boxWidth, int boxHeight) {
    const EditorRange visible =
        VisibleRange(field, horizontalPosition, verticalPosition, boxWidth, boxHeight);
    EditorPainting painting{SummaryText(field), CaptionText(visible)};
    MarkSquaresDrawn(field, PaintRange(field, visible));
    return painting;
}

void PaintEditorSquares(const EditorField& field, Canvas& canvas, const EditorRange& range) {
    const EditorRange inside = InsideGrid(field, range);
    const int kSquare = field.SquarePixels;
    // The mine's disc: 3 to 13 of the normal 16 pixels, scaled.
    const auto scaled = [kSquare](int length) {
        // Scales by kSquare / 16 in whole numbers, rounding halves up: at 24 pixels, 3 gives 160 /
        // 32 = 5 and 13 gives 640 / 32 = 20.
        return (2 * length * kSquare + kEditorSquarePixels) / (2 * kEditorSquarePixels);
    };
    const int discFrom = scaled(3);
    const int discTo = scaled(13);
    canvas.SetPenColour(kBlack);
    for (int r = inside.firstRow; r <= inside.lastRow; ++r) {
        for (int c = inside.firstColumn; c <= inside.lastColumn; ++c) {
            const auto [x, y] = SquareCorner(kSquare, 0, 0, {c, r});
            // Set again for each square, since a mine leaves the brush red.
            canvas.SetBrushColour(kButtonFace);
            // The extra pixel lays the right and bottom outline over the next square's left and
            // top one.
            canvas.Rectangle(x, y, x + kSquare + 1, y + kSquare + 1);
            if (EditorFaceOf(field.EditorGrid(c, r)) == EditorFace::Mine) {
                canvas.SetBrushColour(kRed);
                canvas.Ellipse(x + discFrom, y + discFrom, x + discTo, y + discTo);
            }
        }
    }
}
