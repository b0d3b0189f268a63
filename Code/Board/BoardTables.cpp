#include "Code/Board/BoardTables.h"

const std::array<Colour, 9> NumberColors = {{
    {0, 0, 0},      // unused
    {0, 0, 255},    // 1 blue
    {0, 128, 0},    // 2 green
    {255, 0, 0},    // 3 red
    {255, 255, 0},  // 4 yellow
    {128, 0, 0},    // 5 maroon
    {0, 255, 255},  // 6 aqua
    {255, 0, 255},  // 7 fuchsia
    {255, 0, 255},  // 8 fuchsia
}};

const SquareColours NormalSquareColours = {kButtonFace, kButtonHighlight, kButtonShadow,
                                           kButtonFace, kButtonShadow,    kButtonHighlight,
                                           kBlack,      NumberColors,     Picture::Flag};

// Covered squares mid grey with a white and black bevel, opened ones white
// (3.95 : 1 apart); the digits dark enough for 4.5 : 1 on white, chosen
// near the board's own hues and as far apart as colour-blind sight allows.
const SquareColours HighContrastSquareColours = {
    .coveredFace = {128, 128, 128},
    .coveredTopLeft = {255, 255, 255},
    .coveredBottomRight = {0, 0, 0},
    .openedFace = {255, 255, 255},
    .openedTopLeft = {128, 128, 128},
    .openedBottomRight = {255, 255, 255},
    .question = {0, 0, 0},
    .digits = {{
        {0, 0, 0},        // unused
        {0, 0, 255},      // 1 blue
        {60, 100, 80},    // 2 grey green
        {105, 50, 20},    // 3 brown red
        {125, 95, 0},     // 4 dark yellow
        {50, 20, 0},      // 5 dark brown
        {105, 115, 125},  // 6 slate
        {130, 0, 160},    // 7 purple
        {0, 0, 5},        // 8 black
    }},
    .flag = Picture::ContrastFlag,
};

const std::array<float, 11> PauseTable = {0.1f,   0.05f, 0.045f, 0.04f, 0.035f, 0.03f,
                                          0.025f, 0.02f, 0.015f, 0.01f, 0.0048f};
