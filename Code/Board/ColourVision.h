#pragma once
// Measuring colours as a player sees them: the contrast ratio of two
// colours (as the web's accessibility guidelines count it), a colour as a
// colour-blind player sees it (the simulation of Machado, Oliveira and
// Fernandes, 2009, at full severity), and how far apart two colours look
// (CIEDE2000).
#include "Platform/Canvas.h"

// An sRGB channel, 0 to 255, as linear light from 0 to 1.
double LinearChannel(int channel);

// The relative luminance of a colour, 0 (black) to 1 (white).
double RelativeLuminance(Colour colour);

// The contrast ratio of two colours, 1 to 21, whichever is lighter.
double ContrastRatio(Colour first, Colour second);

// A colour in CIELAB, under the D65 white of sRGB.
struct Lab {
    double l = 0;
    double a = 0;
    double b = 0;
};

// The sRGB colour in CIELAB.
Lab ToLab(Colour colour);

// The colour difference CIEDE2000 of two CIELAB colours (kL = kC = kH = 1).
double Ciede2000(const Lab& first, const Lab& second);

// The kinds of colour vision a colour can be seen with.
enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };

// The colour as a player with that vision sees it: the simulation's matrix
// at full severity on linear light, each channel clipped into 0 to 1 and
// encoded again.
Colour AsSeenWith(Vision vision, Colour colour);

// How far apart two sRGB colours look with a vision, in CIEDE2000.
double SeenDistance(Vision vision, Colour first, Colour second);
