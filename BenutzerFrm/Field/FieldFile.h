#pragma once
// The field file: the field editor's field, one number per line (see
// Code/Files/NumberLines.h for the reading rules).
//   EditorColumns, EditorRows, EditorMines, the running game's GameMode,
//   then Value, Changed, Mine of every square, row after row.
#include <cstdint>
#include <string>
#include <string_view>

#include "BenutzerFrm/Field/EditorField.h"
#include "Code/Files/NumberLines.h"
#include "Code/Files/TransferOperation.h"
#include "Platform/SaveFiles.h"

// Save writes the editor's field to path, with gameMode (the running game's
// GameMode, not EditorMode) on the mode line; Load reads the file and, when
// it is sound, replaces the editor's field, its mode line going into
// EditorMode. A save goes through the given calls of the system (the
// platform's). Nothing is drawn. Failures raise
// FileError and leave the field, and an existing file, as they were.
void TransferEditorField(SaveFiles& files, EditorField& field, PlayMode gameMode,
                         Transfer operation, const std::string& path);

// Reads and checks a field file. Refused with a FileError: a width or
// height outside 1..250, a mine count outside 0..squares (every square
// mined is fine) or other than the number of mined squares, a square value
// that is no cell code.
EditorField ReadFieldFile(NumberLineReader& in);
EditorField ReadFieldFile(std::string_view bytes, const std::string& fileName);

// The field file's bytes for the editor's field. Sizes that disagree with
// the grid raise a FileError naming path.
std::string FieldFileText(const EditorField& field, PlayMode gameMode,
                          const std::string& path = "Feld.dat");
