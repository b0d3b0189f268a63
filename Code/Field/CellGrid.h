#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

#include "Code/Field/Cell.h"

// The squares of a field, indexed (column, row) from 1, with a border ring
// of squares at 0 and Columns + 1 / Rows + 1 that nothing reads or writes.
class CellGrid {
public:
    CellGrid() = default;
    CellGrid(int columns, int rows) { Resize(columns, rows); }

    // Resizes to (columns + 2) x (rows + 2); squares inside both the old and
    // the new bounds keep their contents, added squares are all zero.
    void Resize(int columns, int rows);

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    bool Contains(int column, int row) const {
        return column >= 1 && column <= columns_ && row >= 1 && row <= rows_;
    }
    Cell& operator()(int column, int row) { return cells_[Index(column, row)]; }
    const Cell& operator()(int column, int row) const { return cells_[Index(column, row)]; }

    friend bool operator==(const CellGrid&, const CellGrid&) = default;

private:
    std::size_t Index(int column, int row) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_ + 2) +
               static_cast<std::size_t>(column);
    }
    int columns_ = 0;
    int rows_ = 0;
    std::vector<Cell> cells_;
};

// The squares of a field of columns x rows that its grid holds. A field's
// size and its grid's agree, except between a size choice and the field
// start that sizes the grid anew (the next level's message runs events in
// between); whatever reads the squares asks here which exist.
struct HeldSquares {
    int columns = 0;
    int rows = 0;
    bool Contains(int column, int row) const {
        return column >= 1 && column <= columns && row >= 1 && row <= rows;
    }
};
inline HeldSquares SquaresHeld(const CellGrid& grid, int columns, int rows) {
    return {std::min(columns, grid.Columns()), std::min(rows, grid.Rows())};
}
