#pragma once
// How large the board shows its squares: the zoom, in percent, from 100
// (the main board's squares 24 pixels, the field editor's 16) to 400 in
// steps of 25, and where a square of a zoomed size draws its parts. Every
// length of a square is the one of the 24-pixel square scaled and rounded
// to whole pixels, so the squares stay crisp at every step.

#include "Code/Settings/Settings.h"

// The squares' edges at 100 %.
inline constexpr int kBoardSquareAtNormal = 24;
inline constexpr int kEditorSquareAtNormal = 16;

// A zoom brought into the range and down onto a step.
int ValidZoom(int percent);
// One step larger or smaller, within the range.
int ZoomedIn(int percent);
int ZoomedOut(int percent);

// The squares' edges in pixels at a zoom.
int BoardSquarePixels(int percent);
int EditorSquarePixels(int percent);

// A length of the 24-pixel square on a square of `size` pixels, rounded to
// the nearest whole pixel (halves away from zero).
int ScaledLength(int length, int size);

// What a square of `size` pixels draws where: the width of its bevel, the
// pixel size of its text and the text's offset from the corner, and its
// pictures' edge and offsets (the pictures are 32 pixels at 24-pixel
// squares).
struct SquareLayout {
    int bevel = 1;
    int textPixels = 11;
    int textLeft = 9;
    int textTop = 5;
    int picture = 32;
    int flagLeft = -6;
    int flagTop = -4;
    int mineLeft = -4;
    int mineTop = -4;
    int spadeLeft = -3;
    int spadeTop = -4;
    friend bool operator==(const SquareLayout&, const SquareLayout&) = default;
};
SquareLayout LayoutOfSquare(int size);

// How many board pixels of the normal size one pixel of a square of
// `size` pixels stands for, for the cursor's frame: size / 24.
double ZoomFactor(int size, int sizeAtNormal = kBoardSquareAtNormal);
