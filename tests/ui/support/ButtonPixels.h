#pragma once
// Reads from a button's pixels where its picture and its caption are.
#include <QPixmap>
#include <QPushButton>

// The pixels between the right edge of the picture's box and the left edge
// of the caption's text box, as the button paints them in its style. The
// picture's box is found from its visible pixels and where they lie in the
// picture; the text box from the caption's first inked column and where
// the font puts that column after the text's starting point.
int PictureToCaptionGap(QPushButton& button, const QPixmap& picture);
