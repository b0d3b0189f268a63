#pragma once
// The keyboard cursor's frame, drawn on a canvas that counts device pixels,
// for the main board and the field editor's box alike.
#include "Code/Board/SquareGeometry.h"
#include "Platform/Canvas.h"

// The cursor's frame inside the rectangle, on a canvas that counts device
// pixels: a white ring `ring` pixels wide along the edge and a black one
// twice as wide inside it. The black stands out on the light faces, the red
// of a mine and the bevels; the white keeps it apart from dark faces and
// from the black lines of a grid that the edge may lie on. Nothing inside
// the rings is touched.
void PaintCursorFrame(Canvas& canvas, const DeviceRect& box, int ring);

inline constexpr Colour kCursorOuter{255, 255, 255};
inline constexpr Colour kCursorInner{0, 0, 0};
// The inner ring is this many rings wide.
inline constexpr int kCursorInnerRings = 2;
