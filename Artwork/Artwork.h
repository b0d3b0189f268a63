#pragma once
// The game's pictures, drawn in code with QPainter so that they stay crisp
// at any device pixel ratio. Every picture has a transparent background and
// is cached per picture and device pixel ratio.
#include <QIcon>
#include <QPixmap>

#include "Platform/Canvas.h"

namespace Artwork {

// The board pictures, 32 x 32 logical pixels. They are drawn offset onto a
// 24 x 24 square, so their visible pixels keep to these boxes (inclusive):
// flag (either one) 9..26 x 7..24, mine 4..27 x 4..27, spade 9..21 x 4..27.
QPixmap BoardPicture(Picture picture, qreal devicePixelRatio);

QPixmap BonusIcon(qreal dpr);      // 32 x 32: white first-aid case with a red cross
QPixmap BellIcon(qreal dpr);       // 32 x 32: yellow bell with rays ("&Neu")
QIcon WindowIcon();                // blue flag on a dark red pole, 16 to 256 pixels,
                                   // each size drawn when first asked for
int WindowIconDrawings();          // how often a size of it has been drawn (for tests)
QPixmap InfoMineIcon(qreal dpr);   // 32 x 32: grey spiked mine
QPixmap InfoFlagIcon(qreal dpr);   // 32 x 32: blue flag on a pole
QPixmap BookIcon(qreal dpr);       // 32 x 32: book with a question mark ("Beschreibung")
QPixmap SmallMineIcon(qreal dpr);  // 24 x 24: mine (the information dialog's "OK")
QPixmap CheckIcon(qreal dpr);      // 16 x 16: green check mark
QPixmap CrossIcon(qreal dpr);      // 16 x 16: red cross

}  // namespace Artwork
