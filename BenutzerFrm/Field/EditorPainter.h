#pragma once
// How the field editor shows its field: the summary, the caption with the
// squares in view, and the squares themselves, drawn on a canvas.
#include <string>

#include "BenutzerFrm/Field/EditorField.h"
#include "BenutzerFrm/Field/EditorSquares.h"
#include "Platform/Canvas.h"

// The paint box: the field's square edge (16 pixels at the normal zoom) a
// square plus the outline of the last one.
inline int EditorBoxWidth(const EditorField& field) {
    return field.SquarePixels * field.EditorColumns + 1;
}
inline int EditorBoxHeight(const EditorField& field) {
    return field.SquarePixels * field.EditorRows + 1;
}

// Columns and rows, both inclusive and counted from 1.
struct EditorRange {
    int firstColumn = 0;
    int lastColumn = 0;
    int firstRow = 0;
    int lastRow = 0;
    friend bool operator==(const EditorRange&, const EditorRange&) = default;
};

// "Feld: 30 x 20 = 600 mit 25 Minen".
std::string SummaryText(const EditorField& field);

// The squares in view of a scroll box scrolled to the given pixel
// positions, from its outer size (scroll bars included). The last column
// and row reach one square past the box and stop at the field's edge.
EditorRange VisibleRange(const EditorField& field, int horizontalPosition, int verticalPosition,
                         int boxWidth, int boxHeight);

// The window caption for a visible range: "1,30  -  1,20".
std::string CaptionText(const EditorRange& visible);

// The window caption while the pointer is at pixel (x, y) of the paint
// box, whose squares are `squarePixels` wide: the column and row under
// it, "c,r".
std::string PointerText(int x, int y, int squarePixels = kEditorSquarePixels);

// What a painting of the editor draws: the visible columns, in every row
// from the first visible one down to the field's last row.
EditorRange PaintRange(const EditorField& field, const EditorRange& visible);

// The playing squares that touch the pixel rectangle [left, right) x
// [top, bottom) of the paint box (empty when none: first > last).
EditorRange SquaresTouching(const EditorField& field, int left, int top, int right, int bottom);

// The squares of a painting count as drawn: their Changed goes to 0.
void MarkSquaresDrawn(EditorField& field, const EditorRange& range);

// What one painting of the editor shows besides its squares: the summary
// and the caption for the squares in view of the scroll box, scrolled to
// the given pixel positions and of the given outer size.
struct EditorPainting {
    std::string summary;
    std::string caption;
};
// A painting of the editor begins: the squares of its painting range (the
// visible columns, from the first visible row down) count as drawn, and
// the texts for it come back. The window's paint event then draws the
// squares from the field.
EditorPainting BeginEditorPainting(EditorField& field, int horizontalPosition, int verticalPosition,
                                   int boxWidth, int boxHeight);

// Draws the squares of the range: a button-face square with a black
// outline, and a red disc on each square that holds a mine. Squares
// outside the field are skipped.
void PaintEditorSquares(const EditorField& field, Canvas& canvas, const EditorRange& range);
