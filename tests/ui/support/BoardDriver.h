#pragma once
// What the window tests do on a board, the main window's or the editor's:
// fields from pictures, clicks on squares, the cursor walked by keys, the
// cues heard, the cursor's rings found in a rendering, and how well what is
// drawn on a square stands out from its face.
#include <QImage>
#include <QString>
#include <string>
#include <vector>

#include "Code/Board/BoardController.h"
#include "Funky/Funky.h"
#include "Platform/Fake/FakePlatform.h"

class QWidget;
class TMainF;

// A new field of the main window drawn from a picture, one string a row:
// '.' a safe square, '*' a mine; every square covered.
void FieldFromPicture(TMainF& window, const std::vector<std::string>& picture);

// Releases a mouse button at the centre of a square of a board whose
// squares are `cellSize` pixels, scrolled by the given columns and rows.
void ClickSquare(QWidget* board, Qt::MouseButton button, Square square, int cellSize,
                 int horizontal = 0, int vertical = 0);

// Walks the board's cursor to the square with its keys, showing it first.
void CursorTo(QWidget* board, const BoardController& controller, Square square);

// The names of the cues played, without their folder.
std::vector<std::string> CueNames(const FakePlatform& platform, const Funky& funky);

// Compares a rendering with the cursor's frame on the device pixel box
// with one without it: the frame is a white ring `ring` pixels wide along
// the box's edge and a black one twice as wide inside it, and nothing else
// differs. Empty when so; else the first pixel that is not.
QString RingMismatch(const QImage& plain, const QImage& framed, const DeviceRect& box, int ring);

// Whether the cursor's frame, `thickness` device pixels wide inside the
// box, stands out from the square it marks. Across the frame, at three in
// four places along each side at least: two or more of its pixels differ
// from what was there by a contrast of 3:1 or more (so that it cannot
// vanish into a grid line or a bevel), and it has a pixel that contrasts
// that much with the pixel just outside it and one that does with the
// pixel just inside. Empty when so; else the side where it does not.
QString FrameContrastFault(const QImage& plain, const QImage& framed, const DeviceRect& box,
                           int thickness);

// What is drawn on a square's face, seen in a rendering: of the device
// pixels in `area`, how many differ from the face colour at all, and how
// many of those differ from it by a contrast of 3:1 or more.
struct StandOut {
    int changed = 0;
    int clear = 0;
    int area = 0;
};
StandOut StandOutFrom(const QImage& image, const DeviceRect& area, const QColor& face);
