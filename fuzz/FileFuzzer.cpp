// Feeds arbitrary bytes to the game-file and field-file readers: the one
// that reads from memory and the one the game really uses, which reads a
// file in 64 KB blocks (here a memory file). A file is either refused with
// a FileError by both, with the same message, or read by both into the
// same record, one that keeps the model's bounds (its mine count is the
// number of mined squares); a record that was read writes back to a text
// that reads into the same record again. Anything else (a crash, another
// exception, a sanitizer report, a broken bound) is a finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "BenutzerFrm/Field/FieldFile.h"
#include "Code/Files/FileError.h"
#include "Code/Files/GameFile.h"

// Whole fields compare equal.
bool operator==(const EditorField& a, const EditorField& b) {
    return a.EditorColumns == b.EditorColumns && a.EditorRows == b.EditorRows &&
           a.EditorMines == b.EditorMines && a.EditorMode == b.EditorMode &&
           a.EditorGrid == b.EditorGrid;
}

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

int MinesLaid(const CellGrid& grid) {
    int laid = 0;
    for (int r = 1; r <= grid.Rows(); ++r)
        for (int c = 1; c <= grid.Columns(); ++c) laid += grid(c, r).Mine != 0;
    return laid;
}

// Reads bytes both ways; both must agree. Returns the record, or nothing
// when both refused.
template <class Record, class Read>
std::optional<Record> ReadBothWays(std::string_view bytes, const char* name, Read read) {
    std::optional<Record> fromMemory;
    std::string memoryRefusal;
    try {
        NumberLineReader in(bytes, name);
        fromMemory = read(in);
    } catch (const FileError& e) {
        memoryRefusal = e.what();
    }
    std::optional<Record> fromFile;
    std::string fileRefusal;
    // fmemopen cannot open an empty buffer.
    const std::string copy = bytes.empty() ? std::string() : std::string(bytes);
    std::FILE* file =
        copy.empty() ? std::tmpfile() : fmemopen(const_cast<char*>(copy.data()), copy.size(), "rb");
    Require(file != nullptr);
    try {
        NumberLineReader in(file, name);
        fromFile = read(in);
    } catch (const FileError& e) {
        fileRefusal = e.what();
    }
    std::fclose(file);
    Require(fromMemory.has_value() == fromFile.has_value());
    Require(memoryRefusal == fileRefusal);
    if (fromMemory) Require(*fromMemory == *fromFile);
    return fromMemory;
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
    const std::optional<GameFileContents> read = ReadBothWays<GameFileContents>(
        bytes, "fuzz/Save.dat", [](NumberLineReader& in) { return ReadGameFile(in); });
    if (!read) return;
    Require(GridFits(read->Grid, read->Columns, read->Rows));
    Require(read->MineCount == MinesLaid(read->Grid));
    Require(read->BonusState == Bonus::Available || read->BonusState == Bonus::Used ||
            read->BonusState == Bonus::GameLost);
    GameState state;
    TakeOverGameFile(state, GameFileContents(*read));
    const std::string text = GameFileText(state);
    Require(ReadGameFile(text, "fuzz/again.dat") == *read);
}

void FieldFile(std::string_view bytes) {
    const std::optional<EditorField> read = ReadBothWays<EditorField>(
        bytes, "fuzz/feld.dat", [](NumberLineReader& in) { return ReadFieldFile(in); });
    if (!read) return;
    Require(GridFits(read->EditorGrid, read->EditorColumns, read->EditorRows));
    Require(read->EditorMines == MinesLaid(read->EditorGrid));
    const std::string text = FieldFileText(*read, read->EditorMode);
    Require(ReadFieldFile(text, "fuzz/again.dat") == *read);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    GameFile(bytes);
    FieldFile(bytes);
    return 0;
}
