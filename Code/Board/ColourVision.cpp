/*
 * Turns sRGB colours into numbers that can be compared. Both measures start by undoing the sRGB
 * encoding: contrast then needs only the weighted luminance, while the look of a colour goes on
 * through XYZ to CIELAB, where CIEDE2000 compares two. For colour-blind sight each colour is first
 * changed on linear light and rounded back to 8 bits, and only then measured. No function keeps
 * any state, so they can be called in any order.
 */
#include "Code/Board/ColourVision.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

using Matrix = std::array<std::array<double, 3>, 3>;

// The simulation's matrices for full severity, on linear RGB.
constexpr Matrix kProtanopia{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia{{{0.367322, 0.860646, -0.227968},
                                {0.280085, 0.672501, 0.047413},
                                {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia{{{1.255528, -0.076749, -0.178779},
                              {-0.078411, 0.930809, 0.147602},
                              {0.004733, 0.691367, 0.303900}}};

// Linear light from 0 to 1 back to an sRGB channel.
int EncodedChannel(double linear) {
    // The matrices can leave the range: full green under protanopia gives red 1.052583, which is
    // clipped to 1. Without this the channel could pass 255 and wrap when it is stored in 8 bits.
    const double clipped = std::clamp(linear, 0.0, 1.0);
    const double encoded =
        clipped <= 0.0031308 ? 12.92 * clipped : 1.055 * std::pow(clipped, 1.0 / 2.4) - 0.055;
    return static_cast<int>(std::lround(encoded * 255.0));
}

double Degrees(double radians) { return radians * 180.0 / kPi; }
double Radians(double degrees) { return degrees * kPi / 180.0; }

// The hue angle of (a, b) in degrees, 0 to 360; 0 for a grey.
double HueAngle(double a, double b) {
    if (a == 0 && b == 0) return 0;
    const double h = Degrees(std::atan2(b, a));
    // atan2 answers from -180 to 180 degrees, so -90 becomes 270.
    return h < 0 ? h + 360.0 : h;
}

}  // namespace

double LinearChannel(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(Colour colour) {
    return 0.2126 * LinearChannel(colour.r) + 0.7152 * LinearChannel(colour.g) +
           0.0722 * LinearChannel(colour.b);
}

double ContrastRatio(Colour first, Colour second) {
    const double one = RelativeLuminance(first);
    const double two = RelativeLuminance(second);
    // The 0.05 keeps the division from failing on black and sets the top of the scale: white on
    // black is 1.05 / 0.05 = 21. Taking the larger luminance as numerator makes the order of the
    // colours irrelevant.
    return (std::max(one, two) + 0.05) / (std::min(one, two) + 0.05);
}

Lab ToLab(Colour colour) {
    const double r = LinearChannel(colour.r);
    const double g = LinearChannel(colour.g);
    const double b = LinearChannel(colour.b);
    // sRGB to XYZ, each over the D65 white.
    const double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
    // The cube root is too steep near 0, so a straight line takes over below the edge. Both
    // branches give 24 / 116 at the edge itself, so there is no jump.
    const auto f = [](double t) {
        constexpr double kEdge = 216.0 / 24389.0;
        return t > kEdge ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
    };
    // White has f(y) = 1 and so lightness 100. For a grey the three values of f are practically
    // equal, which leaves a and b near 0.
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

double Ciede2000(const Lab& first, const Lab& second) {
    const double c1 = std::hypot(first.a, first.b);
    const double c2 = std::hypot(second.a, second.b);
    const double meanC = (c1 + c2) / 2.0;
    const double meanC7 = std::pow(meanC, 7.0);
    // Stretches the a axis for weak colours: at chroma 0 g is 0.5 and a grows by half, while for
    // strong colours g goes towards 0. Chroma and hue must be taken again from the stretched a.
    const double g = 0.5 * (1.0 - std::sqrt(meanC7 / (meanC7 + std::pow(25.0, 7.0))));
    const double a1 = (1.0 + g) * first.a;
    const double a2 = (1.0 + g) * second.a;
    const double cp1 = std::hypot(a1, first.b);
    const double cp2 = std::hypot(a2, second.b);
    const double hp1 = HueAngle(a1, first.b);
    const double hp2 = HueAngle(a2, second.b);

    const double deltaL = second.l - first.l;
    const double deltaC = cp2 - cp1;
    double deltaH = 0;
    // A grey has no hue, so against one the hue difference stays 0. Otherwise it takes the shorter
    // way round the circle: from 350 to 10 degrees is -340, corrected to 20.
    if (cp1 * cp2 != 0) {
        deltaH = hp2 - hp1;
        if (deltaH > 180.0)
            deltaH -= 360.0;
        else if (deltaH < -180.0)
            deltaH += 360.0;
    }
    // Turns the hue angle into a distance that grows with both chromas, so it can be summed with
    // the differences of lightness and chroma.
    const double deltaBigH = 2.0 * std::sqrt(cp1 * cp2) * std::sin(Radians(deltaH / 2.0));

    const double meanL = (first.l + second.l) / 2.0;
    const double meanCp = (cp1 + cp2) / 2.0;
    // The mean hue also lies on the shorter arc: 350 and 10 add up to 360 and give 0, not 180.
    // With a grey the plain sum stays, which is the other colour's hue, since HueAngle gives 0 for
    // the grey.
    double meanH = hp1 + hp2;
    if (cp1 * cp2 != 0) {
        if (std::abs(hp1 - hp2) <= 180.0)
            meanH /= 2.0;
        else if (hp1 + hp2 < 360.0)
            meanH = (meanH + 360.0) / 2.0;
        else
            meanH = (meanH - 360.0) / 2.0;
    }
    const double t =
        1.0 - 0.17 * std::cos(Radians(meanH - 30.0)) + 0.24 * std::cos(Radians(2.0 * meanH)) +
        0.32 * std::cos(Radians(3.0 * meanH + 6.0)) - 0.20 * std::cos(Radians(4.0 * meanH - 63.0));
    // Peaks at 30 degrees for a mean hue of 275, among the blues, and fades fast: 25 degrees away
    // it is about 11. Through rt it ties the chroma and hue terms together there.
    const double deltaTheta = 30.0 * std::exp(-std::pow((meanH - 275.0) / 25.0, 2.0));
    const double meanCp7 = std::pow(meanCp, 7.0);
    const double rc = 2.0 * std::sqrt(meanCp7 / (meanCp7 + std::pow(25.0, 7.0)));
    const double lFromMid = (meanL - 50.0) * (meanL - 50.0);
    // Lightness differences count in full at a mean lightness of 50 and less towards black and
    // white, where sl rises to about 1.75.
    const double sl = 1.0 + 0.015 * lFromMid / std::sqrt(20.0 + lFromMid);
    const double sc = 1.0 + 0.045 * meanCp;
    const double sh = 1.0 + 0.015 * meanCp * t;
    const double rt = -std::sin(Radians(2.0 * deltaTheta)) * rc;
    const double termL = deltaL / sl;
    const double termC = deltaC / sc;
    const double termH = deltaBigH / sh;
    return std::sqrt(termL * termL + termC * termC + termH * termH + rt * termC * termH);
}

Colour AsSeenWith(Vision vision, Colour colour) {
    // Normal vision skips the trip through linear light, so the colour comes back exactly as it
    // was.
    if (vision == Vision::Normal) return colour;
    const Matrix& m = vision == Vision::Protanopia     ? kProtanopia
                      : vision == Vision::Deuteranopia ? kDeuteranopia
                                                       : kTritanopia;
    const std::array<double, 3> in{LinearChannel(colour.r), LinearChannel(colour.g),
                                   LinearChannel(colour.b)};
    std::array<int, 3> out{};
    for (std::size_t row = 0; row < 3; ++row)
        out[row] = EncodedChannel(m[row][0] * in[0] + m[row][1] * in[1] + m[row][2] * in[2]);
    return {static_cast<std::uint8_t>(out[0]), static_cast<std::uint8_t>(out[1]),
            static_cast<std::uint8_t>(out[2])};
}

double SeenDistance(Vision vision, Colour first, Colour second) {
    return Ciede2000(ToLab(AsSeenWith(vision, first)), ToLab(AsSeenWith(vision, second)));
}
