#include "BenutzerFrm/Field/EditorPainter.h"

#include "BenutzerFrm/Field/EditorSurface.h"

#include <algorithm>
#include <cstdint>

std::string SummaryText(const EditorField& field) {
    const std::int64_t squares = static_cast<std::int64_t>(field.EditorColumns) * field.EditorRows;
    return "Feld: " + std::to_string(field.EditorColumns) + " x " +
           std::to_string(field.EditorRows) + " = " + std::to_string(squares) + " mit " +
           std::to_string(field.EditorMines) + " Minen";
}

EditorRange VisibleRange(const EditorField& field, int horizontalPosition, int verticalPosition,
                         int boxWidth, int boxHeight) {
    EditorRange range;
    range.firstColumn = horizontalPosition / kEditorSquarePixels + 1;
    range.lastColumn =
        std::min(range.firstColumn + boxWidth / kEditorSquarePixels + 1, field.EditorColumns);
    range.firstRow = verticalPosition / kEditorSquarePixels + 1;
    range.lastRow =
        std::min(range.firstRow + boxHeight / kEditorSquarePixels + 1, field.EditorRows);
    return range;
}

std::string CaptionText(const EditorRange& visible) {
    return std::to_string(visible.firstColumn) + "," + std::to_string(visible.lastColumn) +
           "  -  " + std::to_string(visible.firstRow) + "," + std::to_string(visible.lastRow);
}

std::string PointerText(int x, int y) {
    return std::to_string(x / kEditorSquarePixels + 1) + "," +
           std::to_string(y / kEditorSquarePixels + 1);
}

EditorRange PaintRange(const EditorField& field, const EditorRange& visible) {
    return {visible.firstColumn, visible.lastColumn, visible.firstRow, field.EditorRows};
}

EditorRange SquaresTouching(const EditorField& field, int left, int top, int right, int bottom) {
    // Square c covers the pixels (c - 1) * 16 to c * 16, both outlines
    // included, so a pixel on a shared outline touches two squares.
    auto first = [](int from) {
        return from <= 0 ? 1 : (from + kEditorSquarePixels - 1) / kEditorSquarePixels;
    };
    auto last = [](int to) { return to <= 0 ? 0 : (to - 1) / kEditorSquarePixels + 1; };
    EditorRange range;
    range.firstColumn = std::max(first(left), 1);
    range.lastColumn = std::min(last(right), field.EditorColumns);
    range.firstRow = std::max(first(top), 1);
    range.lastRow = std::min(last(bottom), field.EditorRows);
    return range;
}

namespace {

// The range cut down to the squares the grid really has.
EditorRange InsideGrid(const EditorField& field, const EditorRange& range) {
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
    constexpr int kSquare = kEditorSquarePixels;
    canvas.SetPenColour(kBlack);
    for (int r = inside.firstRow; r <= inside.lastRow; ++r) {
        for (int c = inside.firstColumn; c <= inside.lastColumn; ++c) {
            const int x = (c - 1) * kSquare, y = (r - 1) * kSquare;
            canvas.SetBrushColour(kButtonFace);
            canvas.Rectangle(x, y, x + kSquare + 1, y + kSquare + 1);
            if (EditorFaceOf(field.EditorGrid(c, r)) == EditorFace::Mine) {
                canvas.SetBrushColour(kRed);
                canvas.Ellipse(x + 3, y + 3, x + 13, y + 13);
            }
        }
    }
}
