#pragma once
// Comparing two editor fields, for tests of the editor, its files and its
// window: the same size, mine count, mode line and squares.
#include <string>

#include "BenutzerFrm/Field/EditorField.h"

// What differs between two fields, in words; empty when they are the same.
inline std::string FieldDifference(const EditorField& a, const EditorField& b) {
    const auto describe = [](const EditorField& f) {
        return std::to_string(f.EditorColumns) + " x " + std::to_string(f.EditorRows) + ", " +
               std::to_string(f.EditorMines) + " mines, mode " +
               std::to_string(static_cast<int>(f.EditorMode));
    };
    const bool sameSquares = a.EditorGrid == b.EditorGrid;
    if (a.EditorColumns == b.EditorColumns && a.EditorRows == b.EditorRows &&
        a.EditorMines == b.EditorMines && a.EditorMode == b.EditorMode && sameSquares)
        return {};
    return "fields differ: " + describe(a) + " against " + describe(b) +
           (sameSquares ? "" : ", squares differ");
}

inline bool SameField(const EditorField& a, const EditorField& b) {
    return FieldDifference(a, b).empty();
}
