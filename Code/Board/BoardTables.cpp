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

const SquareColours NormalSquareColours = {kButtonFace,  kButtonHighlight, kButtonShadow,
                                           kButtonFace,  kButtonShadow,    kButtonHighlight,
                                           kBlack,       NumberColors};

const SquareColours HighContrastSquareColours = {
    {128, 128, 128},
    {255, 255, 255},
    {0, 0, 0},
    {255, 255, 255},
    {128, 128, 128},
    {255, 255, 255},
    {0, 0, 0},
    {{
        {0, 0, 0},  // unused
        {0, 0, 255},     // 1
        {60, 100, 80},   // 2
        {105, 50, 20},   // 3
        {125, 95, 0},    // 4
        {50, 20, 0},     // 5
        {105, 115, 125}, // 6
        {130, 0, 160},   // 7
        {0, 0, 5},       // 8
    }},
};

const std::array<float, 11> PauseTable = {0.1f,   0.05f, 0.045f, 0.04f, 0.035f, 0.03f,
                                          0.025f, 0.02f, 0.015f, 0.01f, 0.0048f};
