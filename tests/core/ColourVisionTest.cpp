// The colour measures: contrast ratios, the colour-blind simulation and
// the colour difference CIEDE2000, each against published values.
#include <gtest/gtest.h>

#include <ostream>

#include "Code/Board/ColourVision.h"
#include "tests/support/CaseName.h"

namespace {

// One pair of colours and the difference expected between them. GoogleTest finds PrintTo through
// the argument's type and prints the short name in its messages; as a friend function it leaves
// the struct an aggregate, so the braced lists below keep working.
struct PairCase {
    const char* name;
    Lab first, second;
    double difference;
    friend void PrintTo(const PairCase& c, std::ostream* out) { *out << c.name; }
};

class Ciede2000Test : public ::testing::TestWithParam<PairCase> {};

// The test pairs Sharma, Wu and Dalal (2005) publish with their
// implementation notes, to four decimals; the measure is symmetric.
TEST_P(Ciede2000Test, MatchesThePublishedPairs) {
    const PairCase& c = GetParam();
    // The tolerance is half a unit of the fourth decimal, so a result has to round to the
    // published figure. The swapped call matters because hue differences and mean hues are easily
    // worked out with the wrong sign or on the wrong side of the circle.
    EXPECT_NEAR(Ciede2000(c.first, c.second), c.difference, 0.00005);
    EXPECT_NEAR(Ciede2000(c.second, c.first), c.difference, 0.00005);
}

INSTANTIATE_TEST_SUITE_P(
    Sharma, Ciede2000Test,
    ::testing::Values(
        PairCase{"p01", {50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        PairCase{"p02", {50, 3.1571, -77.2803}, {50, 0, -82.7485}, 2.8615},
        PairCase{"p03", {50, 2.8361, -74.0200}, {50, 0, -82.7485}, 3.4412},
        PairCase{"p04", {50, -1.3802, -84.2814}, {50, 0, -82.7485}, 1.0000},
        PairCase{"p05", {50, -1.1848, -84.8006}, {50, 0, -82.7485}, 1.0000},
        PairCase{"p06", {50, -0.9009, -85.5211}, {50, 0, -82.7485}, 1.0000},
        PairCase{"p07", {50, 0, 0}, {50, -1, 2}, 2.3669},
        PairCase{"p08", {50, -1, 2}, {50, 0, 0}, 2.3669},
        PairCase{"p09", {50, 2.4900, -0.0010}, {50, -2.4900, 0.0009}, 7.1792},
        PairCase{"p10", {50, 2.4900, -0.0010}, {50, -2.4900, 0.0010}, 7.1792},
        PairCase{"p11", {50, 2.4900, -0.0010}, {50, -2.4900, 0.0011}, 7.2195},
        PairCase{"p12", {50, 2.4900, -0.0010}, {50, -2.4900, 0.0012}, 7.2195},
        PairCase{"p13", {50, -0.0010, 2.4900}, {50, 0.0009, -2.4900}, 4.8045},
        PairCase{"p14", {50, -0.0010, 2.4900}, {50, 0.0010, -2.4900}, 4.8045},
        PairCase{"p15", {50, -0.0010, 2.4900}, {50, 0.0011, -2.4900}, 4.7461},
        PairCase{"p16", {50, 2.5, 0}, {50, 0, -2.5}, 4.3065},
        PairCase{"p17", {50, 2.5, 0}, {73, 25, -18}, 27.1492},
        PairCase{"p18", {50, 2.5, 0}, {61, -5, 29}, 22.8977},
        PairCase{"p19", {50, 2.5, 0}, {56, -27, -3}, 31.9030},
        PairCase{"p20", {50, 2.5, 0}, {58, 24, 15}, 19.4535},
        PairCase{"p21", {50, 2.5, 0}, {50, 3.1736, 0.5854}, 1.0000},
        PairCase{"p22", {50, 2.5, 0}, {50, 3.2972, 0}, 1.0000},
        PairCase{"p23", {50, 2.5, 0}, {50, 1.8634, 0.5757}, 1.0000},
        PairCase{"p24", {50, 2.5, 0}, {50, 3.2592, 0.3350}, 1.0000},
        PairCase{"p25", {60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        PairCase{"p26", {63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
        PairCase{"p27", {61.2901, 3.7196, -5.3901}, {61.4292, 2.2480, -4.9620}, 1.8731},
        PairCase{"p28", {35.0831, -44.1164, 3.7933}, {35.0232, -40.0716, 1.5901}, 1.8645},
        PairCase{"p29", {22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
        PairCase{"p30", {36.4612, 47.8580, 18.3852}, {36.2715, 50.5065, 21.2231}, 1.4146},
        PairCase{"p31", {90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
        PairCase{"p32", {90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
        PairCase{"p33", {6.7747, -0.2908, -2.4247}, {5.8714, -0.0985, -2.2286}, 0.6377},
        PairCase{"p34", {2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082}),
    CaseName<PairCase>);

// Two colours and their contrast ratio, from 1 for equal colours up to 21 for black and white.
struct ContrastCase {
    const char* name;
    Colour first, second;
    double ratio;
    friend void PrintTo(const ContrastCase& c, std::ostream* out) { *out << c.name; }
};

class ContrastTest : public ::testing::TestWithParam<ContrastCase> {};

// Ratios the guidelines' own examples and checkers give; the order of the
// two colours does not matter.
TEST_P(ContrastTest, MatchesKnownRatios) {
    const ContrastCase& c = GetParam();
    // Half a unit of the second decimal, the precision the ratios are given to.
    EXPECT_NEAR(ContrastRatio(c.first, c.second), c.ratio, 0.005);
    EXPECT_NEAR(ContrastRatio(c.second, c.first), c.ratio, 0.005);
}

INSTANTIATE_TEST_SUITE_P(
    Ratios, ContrastTest,
    ::testing::Values(ContrastCase{"black_on_white", {0, 0, 0}, {255, 255, 255}, 21.0},
                      ContrastCase{"same", {212, 208, 200}, {212, 208, 200}, 1.0},
                      ContrastCase{"grey_on_white", {118, 118, 118}, {255, 255, 255}, 4.54},
                      ContrastCase{"red_on_white", {255, 0, 0}, {255, 255, 255}, 4.00},
                      ContrastCase{"blue_on_white", {0, 0, 255}, {255, 255, 255}, 8.59},
                      ContrastCase{"green_on_black", {0, 255, 0}, {0, 0, 0}, 15.30},
                      ContrastCase{"yellow_on_face", {255, 255, 0}, {212, 208, 200}, 1.43}),
    CaseName<ContrastCase>);

TEST(ToLab, KnownColours) {
    // White must come out without any tint: a and b stay at 0 only if the reference white of the
    // conversion is the white of the RGB space itself.
    const Lab white = ToLab({255, 255, 255});
    EXPECT_NEAR(white.l, 100.0, 0.01);
    EXPECT_NEAR(white.a, 0.0, 0.01);
    EXPECT_NEAR(white.b, 0.0, 0.01);
    const Lab red = ToLab({255, 0, 0});
    EXPECT_NEAR(red.l, 53.24, 0.05);
    EXPECT_NEAR(red.a, 80.09, 0.05);
    EXPECT_NEAR(red.b, 67.20, 0.05);
    // Black lies on the straight piece of the lightness curve near zero; the cube root alone would
    // give -16 here instead of 0.
    const Lab black = ToLab({0, 0, 0});
    EXPECT_NEAR(black.l, 0.0, 0.01);
}

// The simulation leaves greys grey, and folds the colours each kind of
// colour blindness confuses onto one another.
TEST(AsSeenWith, GreysStayAndConfusedColoursMeet) {
    for (const Vision vision : {Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia}) {
        // Both ends and the middle of the range, so that clamping at 0 and 255 is covered too.
        for (const int grey : {0, 128, 255}) {
            const Colour seen = AsSeenWith(
                vision, {static_cast<std::uint8_t>(grey), static_cast<std::uint8_t>(grey),
                         static_cast<std::uint8_t>(grey)});
            // Two steps of leeway per channel leave room for rounding on the way to linear light
            // and back, but not for a visible tint.
            EXPECT_NEAR(seen.r, grey, 2) << grey;
            EXPECT_NEAR(seen.g, grey, 2) << grey;
            EXPECT_NEAR(seen.b, grey, 2) << grey;
        }
    }
    // Two colours of similar lightness that differ mostly in hue. A pair that also differed
    // strongly in lightness would stay apart in every kind of vision and prove nothing.
    const Colour red{200, 60, 40}, green{110, 120, 40};
    // The normal distance is checked first: the small distance under deuteranopia means something
    // only if the colours are well apart to begin with.
    EXPECT_GT(SeenDistance(Vision::Normal, red, green), 20.0);
    EXPECT_LT(SeenDistance(Vision::Deuteranopia, red, green), 10.0);
    EXPECT_LT(SeenDistance(Vision::Deuteranopia, red, green),
              SeenDistance(Vision::Normal, red, green) / 2);
    // Tritanopia keeps red and green apart but loses blue from green.
    EXPECT_GT(SeenDistance(Vision::Tritanopia, red, green), 15.0);
    // For this pair just the order of the two distances is checked, without a bound on how close
    // the colours come.
    const Colour blue{0, 128, 255}, teal{0, 200, 180};
    EXPECT_LT(SeenDistance(Vision::Tritanopia, blue, teal),
              SeenDistance(Vision::Normal, blue, teal));
}

}  // namespace
