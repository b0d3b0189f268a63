#pragma once
// Counting the playing squares of a grid, for tests.
#include "Code/Field/Cell.h"
#include "Code/Field/CellGrid.h"

inline int MinedSquares(const CellGrid& grid) {
    int mines = 0;
    for (int r = 1; r <= grid.Rows(); ++r)
        for (int c = 1; c <= grid.Columns(); ++c) mines += grid(c, r).Mine != 0;
    return mines;
}

inline int CoveredSquares(const CellGrid& grid) {
    int covered = 0;
    for (int r = 1; r <= grid.Rows(); ++r)
        for (int c = 1; c <= grid.Columns(); ++c) covered += grid(c, r).Value == CellCovered;
    return covered;
}
