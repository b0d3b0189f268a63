#pragma once
// The board's fixed tables.
#include <array>

#include "Platform/Canvas.h"

// Font colours of the counts 1 to 8 (index 0 unused).
extern const std::array<Colour, 9> NumberColors;
// The colours the board paints its squares in: the faces of covered
// squares (the flagged and questioned ones too) and of opened ones, their
// bevels' top-left and bottom-right edges, the question mark and the counts' digits
// (index 0 unused); and the flag picture that stands out on that covered face.
struct SquareColours {
    Colour coveredFace;
    Colour coveredTopLeft;
    Colour coveredBottomRight;
    Colour openedFace;
    Colour openedTopLeft;
    Colour openedBottomRight;
    Colour question;
    std::array<Colour, 9> digits;
    Picture flag;
};
// The board's own colours, and the contrast option's: there every digit
// stands out from the opened face by at least 4.5 : 1, and each two stay
// apart for colour-blind players too; covered and opened faces differ by
// at least 3 : 1; and its flag is drawn in dark colours, which stand out
// from the grey covered face where the normal flag's blue and red do not.
extern const SquareColours NormalSquareColours;
extern const SquareColours HighContrastSquareColours;
inline const SquareColours& SquareColoursFor(bool highContrast) {
    return highContrast ? HighContrastSquareColours : NormalSquareColours;
}

// Pause per revealed square in seconds, by pause index 0 to 10.
extern const std::array<float, 11> PauseTable;
