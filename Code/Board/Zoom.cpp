/*
 * Brings zoom percentages onto valid steps and derives from them the square sizes and the scaled
 * measures of a square's parts, all in whole pixels.
 */
#include "Code/Board/Zoom.h"

#include <algorithm>
#include <cstdlib>

int ValidZoom(int percent) {
    const int inside = std::clamp(percent, kZoomMinimum, kZoomMaximum);
    // The clamp comes first, so the difference is never negative and the division rounds down: 190
    // gives 100 + 90 / 25 * 25 = 175.
    return kZoomMinimum + (inside - kZoomMinimum) / kZoomStep * kZoomStep;
}

int ZoomedIn(int percent) { return ValidZoom(ValidZoom(percent) + kZoomStep); }

int ZoomedOut(int percent) { return ValidZoom(ValidZoom(percent) - kZoomStep); }

int BoardSquarePixels(int percent) { return kBoardSquareAtNormal * ValidZoom(percent) / 100; }

int EditorSquarePixels(int percent) { return kEditorSquareAtNormal * ValidZoom(percent) / 100; }

int ScaledLength(int length, int size) {
    // length * size / 24, rounded: twice the quotient, plus one, halved.
    const int twice = 2 * length * size;
    const int rounded = (std::abs(twice) + kBoardSquareAtNormal) / (2 * kBoardSquareAtNormal);
    // The sign is put back last so that halves round away from zero on both sides: -6 at size 30
    // is -7.5 and becomes -8.
    return twice < 0 ? -rounded : rounded;
}

SquareLayout LayoutOfSquare(int size) {
    SquareLayout layout;
    // Below 12 pixels the scaled bevel would round to 0 and vanish.
    layout.bevel = std::max(1, ScaledLength(1, size));
    layout.textPixels = ScaledLength(11, size);
    layout.textLeft = ScaledLength(9, size);
    layout.textTop = ScaledLength(5, size);
    layout.picture = ScaledLength(32, size);
    layout.flagLeft = ScaledLength(-6, size);
    layout.flagTop = ScaledLength(-4, size);
    layout.mineLeft = ScaledLength(-4, size);
    layout.mineTop = ScaledLength(-4, size);
    layout.spadeLeft = ScaledLength(-3, size);
    layout.spadeTop = ScaledLength(-4, size);
    return layout;
}

double ZoomFactor(int size, int sizeAtNormal) {
    return static_cast<double>(size) / static_cast<double>(sizeAtNormal);
}
