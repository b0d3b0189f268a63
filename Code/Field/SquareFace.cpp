/*
 * Reduces a cell to the one face it shows; count and raised look are then derived from that face,
 * which relies on Count1 to Count8 standing consecutively in the enum.
 */
#include "Code/Field/SquareFace.h"

SquareFace FaceOf(const Cell& cell) {
    switch (cell.Value) {
    case CellFlagged:
        return SquareFace::Flag;
    case CellQuestioned:
        return SquareFace::Question;
    default:
        break;
    }
    // Flag and question mark, also negative, have returned already; -127 ends here.
    if (cell.Value < 0) return SquareFace::Covered;
    if (cell.Value >= 1 && cell.Value <= 8)
        return static_cast<SquareFace>(static_cast<int>(SquareFace::Count1) + cell.Value - 1);
    if (cell.Value == CellMineShown && cell.Mine != 0) return SquareFace::Mine;
    return SquareFace::Empty;
}

int FaceCount(SquareFace face) {
    if (face < SquareFace::Count1 || face > SquareFace::Count8) return 0;
    // Count3 lies two places after Count1, so it gives 3.
    return static_cast<int>(face) - static_cast<int>(SquareFace::Count1) + 1;
}

bool FaceRaised(SquareFace face) {
    return face == SquareFace::Covered || face == SquareFace::Flag || face == SquareFace::Question;
}
