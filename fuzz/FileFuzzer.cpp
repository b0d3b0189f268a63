// Feeds arbitrary bytes to the game-file and field-file readers. A file is
// either refused with a FileError or read into a record that keeps the
// model's bounds; a record that was read writes back to a text that reads
// into the same record again. Anything else (a crash, another exception, a
// sanitizer report, a broken bound) is a finding.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "BenutzerFrm/Field/FieldFile.h"
#include "Code/FileError.h"
#include "Code/GameFile.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

bool GridFits(const CellGrid& grid, int columns, int rows) {
    if (columns < 1 || columns > kMaxFieldSide || rows < 1 || rows > kMaxFieldSide) return false;
    if (grid.Columns() != columns || grid.Rows() != rows) return false;
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= columns; ++c)
            if (!IsCellCode(grid(c, r).Value) || grid(c, r).Changed != 1) return false;
    return true;
}

void GameFile(std::string_view bytes) {
    std::optional<GameFileRecord> read;
    try {
        read = ReadGameFile(bytes, "fuzz/Save.dat");
    } catch (const FileError&) {
        return;
    }
    Require(GridFits(read->Grid, read->Columns, read->Rows));
    Require(read->MineCount >= 0 && read->MineCount <= read->Columns * read->Rows);
    Require(read->BonusState >= -1 && read->BonusState <= 1);
    GameState state;
    TakeOverGameFile(state, GameFileRecord(*read));
    const std::string text = GameFileText(state);
    Require(ReadGameFile(text, "fuzz/again.dat") == *read);
}

void FieldFile(std::string_view bytes) {
    std::optional<EditorField> read;
    try {
        read = ReadFieldFile(bytes, "fuzz/feld.dat");
    } catch (const FileError&) {
        return;
    }
    Require(GridFits(read->EditorGrid, read->EditorColumns, read->EditorRows));
    Require(read->EditorMines >= 0 && read->EditorMines <= read->EditorColumns * read->EditorRows);
    const std::string text = FieldFileText(*read, read->EditorMode);
    const EditorField again = ReadFieldFile(text, "fuzz/again.dat");
    Require(again.EditorColumns == read->EditorColumns && again.EditorRows == read->EditorRows &&
            again.EditorMines == read->EditorMines && again.EditorMode == read->EditorMode &&
            again.EditorGrid == read->EditorGrid);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    GameFile(bytes);
    FieldFile(bytes);
    return 0;
}
