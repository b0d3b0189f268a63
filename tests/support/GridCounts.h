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

// Flagged and questioned squares hold other values and do not count.
inline int CoveredSquares(const CellGrid& grid) {
    int covered = 0;
    for (int r = 1; r <= grid.Rows(); ++r)
        for (int c = 1; c <= grid.Columns(); ++c) covered += grid(c, r).Value == CellCovered;
    return covered;
}

// Squares opened to a count (0 to 8), as a reveal leaves them.
inline int OpenedSquares(const CellGrid& grid) {
    int opened = 0;
    for (int r = 1; r <= grid.Rows(); ++r)
        for (int c = 1; c <= grid.Columns(); ++c) {
            const int value = grid(c, r).Value;
            opened += value >= 0 && value <= 8;
        }
    return opened;
}
