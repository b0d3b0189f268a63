#include "BenutzerFrm/Field/FieldFile.h"

#include "Code/FileAccess.h"
#include "Code/SquareRecords.h"
#include "Code/TransferOperation.h"

namespace {
constexpr int kHeaderLines = 4;
}

EditorField ReadFieldFile(NumberLineReader& in) {
    EditorField field;
    const FieldHeader header = ReadFieldHeader(in);
    field.EditorColumns = header.columns;
    field.EditorRows = header.rows;
    field.EditorMines = header.mines;
    field.EditorMode = header.mode;
    field.EditorGrid = ReadSquareRecords(in, field.EditorColumns, field.EditorRows);
    return field;
}

EditorField ReadFieldFile(std::string_view bytes, const std::string& fileName) {
    NumberLineReader in(bytes, fileName);
    return ReadFieldFile(in);
}

std::string FieldFileText(const EditorField& field, std::int32_t gameMode) {
    NumberLineWriter out(FileLines(kHeaderLines, field.EditorColumns, field.EditorRows));
    out.Add(field.EditorColumns);
    out.Add(field.EditorRows);
    out.Add(field.EditorMines);
    out.Add(gameMode);
    WriteSquareRecords(out, field.EditorGrid);
    return out.Take();
}

void TransferEditorField(EditorField& field, std::int32_t gameMode, const std::string& operation,
                         const std::string& path) {
    if (ParseTransfer(operation) == Transfer::Save) {
        CheckGridSize(path, field.EditorGrid, field.EditorColumns, field.EditorRows);
        ReplaceFile(path, FieldFileText(field, gameMode));
        return;
    }
    EditorField loaded;
    {
        const FileHandle file = OpenForReading(path);
        NumberLineReader in(file.get(), path);
        loaded = ReadFieldFile(in);
    }
    field = std::move(loaded);
}
