/*
 * Changes a grid's size by building a zeroed vector and copying the kept squares over, because a
 * new width moves the index of squares below the first row.
 */
#include "Code/Field/CellGrid.h"

#include <algorithm>

#include "Code/Field/Cell.h"

void CellGrid::Resize(int columns, int rows) {
    columns = std::max(columns, 0);
    rows = std::max(rows, 0);
    // A default grid is 0 x 0 without cells, so Resize(0, 0) still builds its four border squares.
    if (columns == columns_ && rows == rows_ && !cells_.empty()) return;
    std::vector<Cell> resized(static_cast<std::size_t>(columns + 2) *
                              static_cast<std::size_t>(rows + 2));
    const int keepColumns = std::min(columns, columns_) + 2;
    const int keepRows = std::min(rows, rows_) + 2;
    if (!cells_.empty()) {
        for (int r = 0; r < keepRows; ++r)
            for (int c = 0; c < keepColumns; ++c)
                resized[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns + 2) +
                        static_cast<std::size_t>(c)] = (*this)(c, r);
    }
    // The copy above indexes with the old columns_, so the sizes change only after it.
    cells_ = std::move(resized);
    columns_ = columns;
    rows_ = rows;
}
