/*
 * Draws the two rings from the outside in, each as four filled bars, so the square's picture shows
 * through in the middle.
 */
#include "Code/Board/CursorFrame.h"

void PaintCursorFrame(Canvas& canvas, const DeviceRect& box, int ring) {
    const auto frame = [&canvas](const DeviceRect& r, int width, Colour colour) {
        canvas.SetBrushColour(colour);
        canvas.FillRect(r.left, r.top, r.right, r.top + width);
        canvas.FillRect(r.left, r.bottom - width, r.right, r.bottom);
        // The side bars stop short of the top and bottom ones, so no corner is filled twice.
        canvas.FillRect(r.left, r.top + width, r.left + width, r.bottom - width);
        canvas.FillRect(r.right - width, r.top + width, r.right, r.bottom - width);
    };
    // With ring 2 the white takes pixels 0 and 1 from the edge and the black the next four, so the
    // frame is six pixels deep.
    frame(box, ring, kCursorOuter);
    frame({box.left + ring, box.top + ring, box.right - ring, box.bottom - ring},
          kCursorInnerRings * ring, kCursorInner);
}
