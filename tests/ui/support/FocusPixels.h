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

class QWidget;

// Takes the control through the ways the focus comes and goes, from the
// control before it in the Tab order and back, checking the screen's
// pixels of `shown` (the control, or the part of it that shows) each time:
// the focus mark shows while Tab has brought the focus, and not before nor
// after. A clickable control is then pressed with the mouse (released
// outside it, so that nothing is clicked): it takes the focus and shows no
// mark.
void CheckFocusMarkComesWithTheKeyboard(QWidget* control, QWidget* shown, bool clickable);
