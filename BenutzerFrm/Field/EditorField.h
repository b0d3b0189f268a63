#pragma once
// The field editor's own field: drawn, saved and loaded in the editor, and
// only copied into the running game by "Übernehmen".
#include <cstdint>

#include "BenutzerFrm/Field/EditorSquares.h"
#include "Code/Field/Cell.h"
#include "Code/Field/CellGrid.h"
#include "Code/Field/GameFileContents.h"

struct EditorField {
    std::int32_t EditorColumns = 0;
    std::int32_t EditorRows = 0;
    std::int32_t EditorMines = 0;
    PlayMode EditorMode = PlayMode::Single;  // mode line of the last field file loaded
    CellGrid EditorGrid;
    // Moves on whenever the field is built or loaded anew; a change of a
    // single square leaves it.
    std::uint64_t FieldNumber = 0;
    // The edge of a square in the box, in pixels: 16 at the normal zoom.
    int SquarePixels = kEditorSquarePixels;
};

// The squares of the editor's field that its grid holds.
inline HeldSquares EditorSquares(const EditorField& field) {
    return SquaresHeld(field.EditorGrid, field.EditorColumns, field.EditorRows);
}
