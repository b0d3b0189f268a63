#include "Code/Board/SquarePainter.h"

#include <string>

#include "Code/Board/BoardTables.h"
#include "Code/Board/SquareGeometry.h"
#include "Code/Field/SquareFace.h"

namespace {

void DrawBevel(Canvas& canvas, int left, int top, int right, int bottom, Colour first,
               Colour second, Colour face) {
    canvas.SetPenColour(first);
    canvas.FrameRect(left, top, right, bottom);
    canvas.SetPenColour(second);
    canvas.FrameRect(left + 1, top + 1, right, bottom);
    canvas.SetBrushColour(face);
    canvas.FillRect(left + 1, top + 1, right - 1, bottom - 1);
}

}  // namespace

void DrawRaisedSquare(Canvas& canvas, int left, int top, int right, int bottom, Colour face) {
    DrawBevel(canvas, left, top, right, bottom, kButtonHighlight, kButtonShadow, face);
}

void DrawSunkenSquare(Canvas& canvas, int left, int top, int right, int bottom, Colour face) {
    DrawBevel(canvas, left, top, right, bottom, kButtonShadow, kButtonHighlight, face);
}

void PaintSquare(const GameState& state, Canvas& canvas, int column, int row, int x, int y) {
    PaintCell(state.Grid(column, row), state.CellSize, canvas, x, y);
}

void PaintCell(const Cell& cell, int size, Canvas& canvas, int x, int y) {
    const SquareFace face = FaceOf(cell);
    if (FaceRaised(face))
        DrawRaisedSquare(canvas, x, y, x + size, y + size, kButtonFace);
    else
        DrawSunkenSquare(canvas, x, y, x + size, y + size, kButtonFace);

    // At most one character of text: a count or the question mark.
    char text = 0;
    if (const int count = FaceCount(face); count != 0) {
        canvas.SetFontColour(NumberColors[static_cast<std::size_t>(count)]);
        text = static_cast<char>('0' + count);
    } else if (face == SquareFace::Flag) {
        canvas.DrawPicture(Picture::Flag, x - 6, y - 4);
    } else if (face == SquareFace::Question) {
        canvas.SetFontColour(kBlack);
        text = '?';
    } else if (face == SquareFace::Mine) {
        canvas.DrawPicture(Picture::Mine, x - 4, y - 4);
    }
    if (text != 0) {
        canvas.SetBrushColour(kButtonFace);
        canvas.TextOut(x + 9, y + 5, std::string(1, text));
    }
}

void PaintView(const GameState& state, Canvas& canvas, int horizontalPosition, int verticalPosition,
               int left, int top, int right, int bottom, const std::optional<SpadeOverlay>& spade) {
    const int size = state.CellSize;
    if (size <= 0 || state.ViewColumns <= 0 || state.ViewRows <= 0) return;
    for (int r = verticalPosition + 1; r <= verticalPosition + state.ViewRows; ++r) {
        for (int c = horizontalPosition + 1; c <= horizontalPosition + state.ViewColumns; ++c) {
            const auto [x, y] = SquareCorner(size, horizontalPosition, verticalPosition, {c, r});
            if (y >= bottom || y + size <= top) break;
            if (x >= right || x + size <= left) continue;
            if (!BoardSquares(state).Contains(c, r)) continue;
            if (spade && spade->column == c && spade->row == r) {
                PaintCell(spade->face, size, canvas, x, y);
                canvas.DrawPicture(Picture::Spade, x - 3, y - 4);
            } else {
                PaintSquare(state, canvas, c, r, x, y);
            }
        }
    }
}
