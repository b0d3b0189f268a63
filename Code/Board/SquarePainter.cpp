/*
 * Draws squares as a bevelled face with a digit, question mark or picture on top. PaintView walks
 * the squares in view, drops those outside the asked rectangle or the field, and hands the rest to
 * PaintCell, directly for the spade square and through PaintSquare for the others. PaintCell takes
 * the look from the cell's face and the measures from LayoutOfSquare, so nothing here depends on a
 * fixed square size. The canvas's pen, brush and font colours are left as last set.
 */
#include "Code/Board/SquarePainter.h"

#include <string>

#include "Code/Board/BoardTables.h"
#include "Code/Board/SquareGeometry.h"
#include "Code/Board/Zoom.h"
#include "Code/Field/SquareFace.h"

namespace {

// The three steps must stay in this order. The second frame starts one pixel further in, so it
// leaves the first colour on the top row and left column; the face then covers that frame's own
// top and left lines, and only its right and bottom lines remain.
void DrawBevel(Canvas& canvas, int left, int top, int right, int bottom, Colour first,
               Colour second, Colour face) {
    canvas.SetPenColour(first);
    canvas.FrameRect(left, top, right, bottom);
    canvas.SetPenColour(second);
    canvas.FrameRect(left + 1, top + 1, right, bottom);
    canvas.SetBrushColour(face);
    canvas.FillRect(left + 1, top + 1, right - 1, bottom - 1);
}

// The same bevel `width` pixels wide: each ring as the one-pixel bevel
// leaves it, the first colour along the top and left, the second along the
// right and bottom.
void DrawWideBevel(Canvas& canvas, int left, int top, int right, int bottom, Colour first,
                   Colour second, Colour face, int width) {
    // Ring k lies k pixels inside the edge. The second colour starts one pixel later than the
    // first, so the top right and bottom left corners of a ring keep the first colour, as in the
    // one-pixel bevel.
    for (int k = 0; k < width; ++k) {
        canvas.SetBrushColour(first);
        canvas.FillRect(left + k, top + k, right - k, top + k + 1);
        canvas.FillRect(left + k, top + k, left + k + 1, bottom - k);
        canvas.SetBrushColour(second);
        canvas.FillRect(right - k - 1, top + k + 1, right - k, bottom - k);
        canvas.FillRect(left + k + 1, bottom - k - 1, right - k, bottom - k);
    }
    canvas.SetBrushColour(face);
    // What the rings leave free: on a 48-pixel square with a bevel of 2, the face runs from 2 to
    // 46.
    canvas.FillRect(left + width, top + width, right - width, bottom - width);
}

void DrawAnyBevel(Canvas& canvas, int left, int top, int right, int bottom, Colour first,
                  Colour second, Colour face, int width) {
    // Zero or a negative width still gives a one-pixel bevel.
    if (width <= 1)
        DrawBevel(canvas, left, top, right, bottom, first, second, face);
    else
        DrawWideBevel(canvas, left, top, right, bottom, first, second, face, width);
}

}  // namespace

void DrawBevelledSquare(Canvas& canvas, int left, int top, int right, int bottom, Colour topLeft,
                        Colour bottomRight, Colour face, int width) {
    DrawAnyBevel(canvas, left, top, right, bottom, topLeft, bottomRight, face, width);
}

void DrawRaisedSquare(Canvas& canvas, int left, int top, int right, int bottom, Colour face,
                      int width) {
    DrawAnyBevel(canvas, left, top, right, bottom, kButtonHighlight, kButtonShadow, face, width);
}

// The same bevel as the raised square with highlight and shadow exchanged, which makes it look
// pressed in.
void DrawSunkenSquare(Canvas& canvas, int left, int top, int right, int bottom, Colour face,
                      int width) {
    DrawAnyBevel(canvas, left, top, right, bottom, kButtonShadow, kButtonHighlight, face, width);
}

// The grid is read without a range check here, so the caller must pass a square that exists;
// PaintView tests this beforehand.
void PaintSquare(const GameState& state, Canvas& canvas, int column, int row, int x, int y,
                 const SquareColours& colours) {
    PaintCell(state.Grid(column, row), state.CellSize, canvas, x, y, colours);
}

void PaintCell(const Cell& cell, int size, Canvas& canvas, int x, int y,
               const SquareColours& colours) {
    // The face alone decides between the covered and the opened colours. The bevel goes down first
    // because it fills the whole square and would wipe out text or a picture drawn earlier.
    const SquareFace face = FaceOf(cell);
    const SquareLayout layout = LayoutOfSquare(size);
    const bool raised = FaceRaised(face);
    const Colour faceColour = raised ? colours.coveredFace : colours.openedFace;
    if (raised)
        DrawBevelledSquare(canvas, x, y, x + size, y + size, colours.coveredTopLeft,
                           colours.coveredBottomRight, faceColour, layout.bevel);
    else
        DrawBevelledSquare(canvas, x, y, x + size, y + size, colours.openedTopLeft,
                           colours.openedBottomRight, faceColour, layout.bevel);

    // At most one character of text: a count or the question mark.
    char text = 0;
    // The count is both the index into the digit colours and the offset from '0', so it must stay
    // a single digit.
    if (const int count = FaceCount(face); count != 0) {
        canvas.SetFontColour(colours.digits[static_cast<std::size_t>(count)]);
        text = static_cast<char>('0' + count);
    } else if (face == SquareFace::Flag) {
        // The offsets are negative and the picture is larger than the square: at 24 pixels, a
        // 32-pixel flag picture starts 6 pixels left of the square and ends 2 pixels past its
        // right edge.
        canvas.DrawPicture(colours.flag, x + layout.flagLeft, y + layout.flagTop, layout.picture);
    } else if (face == SquareFace::Question) {
        canvas.SetFontColour(colours.question);
        text = '?';
    } else if (face == SquareFace::Mine) {
        canvas.DrawPicture(Picture::Mine, x + layout.mineLeft, y + layout.mineTop, layout.picture);
    }
    if (text != 0) {
        canvas.SetBrushColour(faceColour);
        canvas.TextOut(x + layout.textLeft, y + layout.textTop, std::string(1, text));
    }
}

void PaintView(const GameState& state, Canvas& canvas, int horizontalPosition, int verticalPosition,
               int left, int top, int right, int bottom, const std::optional<SpadeOverlay>& spade,
               const SquareColours& colours) {
    const int size = state.CellSize;
    if (size <= 0 || state.ViewColumns <= 0 || state.ViewRows <= 0) return;
    for (int r = verticalPosition + 1; r <= verticalPosition + state.ViewRows; ++r) {
        for (int c = horizontalPosition + 1; c <= horizontalPosition + state.ViewColumns; ++c) {
            const auto [x, y] = SquareCorner(size, horizontalPosition, verticalPosition, {c, r});
            // The vertical position is the same for the whole row, so one miss ends the row; the
            // outer loop goes on with the next. A horizontal miss skips just one square.
            if (y >= bottom || y + size <= top) break;
            if (x >= right || x + size <= left) continue;
            if (!BoardSquares(state).Contains(c, r)) continue;
            if (spade && spade->column == c && spade->row == r) {
                // The earlier face comes from the overlay, since the grid may already hold the
                // opened square. The spade must follow it, or the face would cover it.
                PaintCell(spade->face, size, canvas, x, y, colours);
                const SquareLayout layout = LayoutOfSquare(size);
                canvas.DrawPicture(Picture::Spade, x + layout.spadeLeft, y + layout.spadeTop,
                                   layout.picture);
            } else {
                PaintSquare(state, canvas, c, r, x, y, colours);
            }
        }
    }
}
