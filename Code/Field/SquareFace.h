#pragma once
// What a square of the board shows a player, decided in one place: the
// painter draws by it and the screen reader's names are made from it.
#include <cstdint>

#include "Code/Field/Cell.h"

enum class SquareFace : std::uint8_t {
    Covered,
    Flag,
    Question,
    Empty,
    Count1,
    Count2,
    Count3,
    Count4,
    Count5,
    Count6,
    Count7,
    Count8,
    Mine,
};

// A covered square shows a flag, a question mark or nothing; an opened one
// its count of mined neighbours, a mine, or nothing. Codes play never makes
// (9 to 126, or 127 without a mine) can only come from a hand-edited file,
// which the reader refuses; they would show as an empty opened square.
SquareFace FaceOf(const Cell& cell);

// The count a face shows, 1 to 8; 0 for a face without one.
int FaceCount(SquareFace face);

// Whether the face is drawn raised (the square is still covered).
bool FaceRaised(SquareFace face);
