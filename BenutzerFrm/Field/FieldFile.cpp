/*
 * Converts between the editor's field and its file through the shared square records, which do the
 * reading and the formatting. Loading builds a complete new field before the old one is touched.
 */
#include "BenutzerFrm/Field/FieldFile.h"

#include "Code/Files/FileAccess.h"
#include "Code/Files/SquareRecords.h"

EditorField ReadFieldFile(NumberLineReader& in) {
    FieldRecord read = ReadFieldRecord(in);
    EditorField field;
    field.EditorColumns = read.columns;
    field.EditorRows = read.rows;
    field.EditorMines = read.mines;
    field.EditorMode = static_cast<PlayMode>(read.mode);
    field.EditorGrid = std::move(read.grid);
    return field;
}

EditorField ReadFieldFile(std::string_view bytes, const std::string& fileName) {
    NumberLineReader in(bytes, fileName);
    return ReadFieldFile(in);
}

std::string FieldFileText(const EditorField& field, PlayMode gameMode, const std::string& path) {
    return FieldRecordText(path,
                           {field.EditorColumns, field.EditorRows, field.EditorMines,
                            static_cast<std::int32_t>(gameMode)},
                           field.EditorGrid);
}

void TransferEditorField(SaveFiles& files, EditorField& field, PlayMode gameMode,
                         Transfer operation, const std::string& path) {
    if (operation == Transfer::Save) {
        // The text is built before ReplaceFile is called, so an error while building it leaves an
        // existing file alone.
        ReplaceFile(files, path, FieldFileText(field, gameMode, path));
        return;
    }
    // Read into a local, so an exception on the way out skips the assignment to field.
    EditorField loaded;
    {
        const FileHandle file = OpenForReading(path);
        NumberLineReader in(file.get(), path);
        loaded = ReadFieldFile(in);
    }
    // The number is not read from the file; it goes on from the replaced field, 7 becoming 8.
    loaded.FieldNumber = field.FieldNumber + 1;
    field = std::move(loaded);
}
