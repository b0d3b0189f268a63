#pragma once
// Reads from pixels whether a control shows where the keyboard is: the
// contrast between two colours as a player perceives it, and the focus
// mark, a ring two pixels wide in one colour that stands out from what it
// encloses.
#include <QColor>
#include <QImage>
#include <QRect>

// The ratio of the lighter colour's relative luminance to the darker one's
// (each plus 0.05), from 1 (the same) to 21 (black on white), as the Web
// Content Accessibility Guidelines define it.
double Contrast(const QColor& a, const QColor& b);

// Whether the area of the image carries the focus mark: a ring two pixels
// wide, at most a few pixels inside the area's edge, all of one colour,
// that contrasts at least 3:1 with nearly all of the pixels just inside it.
bool ShowsFocusMark(const QImage& image, const QRect& area);
