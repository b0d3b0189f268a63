/*
 * Checks TransferEditorField in both directions against real files in a temporary folder. A save
 * writes columns, rows, mine count and play mode, one number a line, then three lines for each
 * square; a load reads them back into an EditorField. On a save the mode argument supplies the
 * mode line, while a load takes EditorMode from the file. Loads start from OtherField, so
 * leftovers of the old field show in the comparison. Two parameterised suites run tables of file
 * texts: odd files that still load, and files refused with a FileError.
 */
#include <gtest/gtest.h>

#include "BenutzerFrm/Field/FieldFile.h"
#include "Code/Files/FileError.h"
#include "Platform/Posix/PosixSaveFiles.h"
#include "tests/support/CaseName.h"
#include "tests/support/SameField.h"
#include "tests/support/TempFolder.h"

namespace {

// Field files are saved on the real disk.
PosixSaveFiles disk;

// The 2 x 1 field with its mine under column 2, drawn in the editor (which
// clears Changed) and saved while no ascending game runs.
const std::string kDrawnField =
    "2\r\n1\r\n1\r\n0\r\n"
    "-127\r\n0\r\n0\r\n"
    "-127\r\n0\r\n1\r\n";

// Cells are filled in the order Value, Changed, Mine, the same order as a square's three lines in
// kDrawnField, so the two must be edited together: the last lines -127, 0, 1 are the square at
// column 2.
EditorField DrawnField() {
    EditorField f;
    f.EditorColumns = 2;
    f.EditorRows = 1;
    f.EditorMines = 1;
    f.EditorGrid.Resize(2, 1);
    f.EditorGrid(1, 1) = Cell{CellCovered, 0, 0};
    f.EditorGrid(2, 1) = Cell{CellCovered, 0, 1};
    return f;
}

// The field as a load gives it back: every square changed.
EditorField Loaded(EditorField f, PlayMode mode) {
    f.EditorMode = mode;
    for (int r = 1; r <= f.EditorRows; ++r)
        for (int c = 1; c <= f.EditorColumns; ++c) f.EditorGrid(c, r).Changed = 1;
    return f;
}

// A field that no fixture here resembles.
EditorField OtherField() {
    EditorField f;
    f.EditorColumns = 3;
    f.EditorRows = 2;
    f.EditorMines = 2;
    f.EditorMode = PlayMode::Single;
    f.EditorGrid.Resize(3, 2);
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 3; ++c) f.EditorGrid(c, r) = Cell{CellCovered, 0, 0};
    f.EditorGrid(3, 1).Mine = 1;
    f.EditorGrid(1, 2) = Cell{CellFlagged, 1, 1};
    return f;
}

TEST(FieldFileSave, WritesTheDrawnFieldByteForByte) {
    TempFolder folder;
    EditorField field = DrawnField();
    field.EditorMode = PlayMode::Ascending;  // the mode line comes from the running game
    TransferEditorField(disk, field, PlayMode::Single, Transfer::Save, folder.File("feld.dat"));
    EXPECT_EQ(ReadBytes(folder.File("feld.dat")), kDrawnField);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"feld.dat"});
}

TEST(FieldFileSave, GameModeComesBackAsEditorMode) {
    TempFolder folder;
    EditorField field = DrawnField();
    TransferEditorField(disk, field, PlayMode::Ascending, Transfer::Save, folder.File("feld.dat"));
    // The four header lines take three bytes each, so 12 bytes reach just past the mode line; its
    // 1 stands for the Ascending passed to the save.
    EXPECT_EQ(ReadBytes(folder.File("feld.dat")).substr(0, 12), "2\r\n1\r\n1\r\n1\r\n");
    EXPECT_EQ(FieldDifference(field, DrawnField()), "");  // a save changes nothing

    EditorField loaded = OtherField();
    // Single is passed here, yet Ascending is expected back: the file's mode line wins over the
    // argument.
    TransferEditorField(disk, loaded, PlayMode::Single, Transfer::Load, folder.File("feld.dat"));
    EXPECT_EQ(FieldDifference(loaded, Loaded(DrawnField(), PlayMode::Ascending)), "");
}

TEST(FieldFileSave, FailsForAMissingFolderKeepsOldFile) {
    TempFolder folder;
    EditorField field = DrawnField();
    const std::string missing = folder.File("weg/feld.dat");
    try {
        TransferEditorField(disk, field, PlayMode::Single, Transfer::Save, missing);
        // Reached only if nothing was thrown; FAIL ends the test at once, so a missing exception
        // cannot pass unnoticed.
        FAIL() << "saved into a missing folder";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Der Ordner von " + FileError::Quoted(missing) + " existiert nicht.");
    }
    // The failed save must not have created the folder "weg" or left any other entry behind.
    EXPECT_TRUE(folder.Names().empty());

    const std::string old = folder.File("feld.dat");
    WriteBytes(old, kDrawnField);
    field.EditorColumns = 7;  // disagrees with the grid: never written
    EXPECT_THROW(TransferEditorField(disk, field, PlayMode::Single, Transfer::Save, old),
                 FileError);
    EXPECT_EQ(ReadBytes(old), kDrawnField);
    // The refused save must not leave a second, partly written file beside the old one.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"feld.dat"});
}

TEST(FieldFileLoad, MissingFileChangesNothing) {
    TempFolder folder;
    const std::string path = folder.File("feld.dat");
    EditorField field = OtherField();
    try {
        TransferEditorField(disk, field, PlayMode::Single, Transfer::Load, path);
        FAIL() << "loaded a missing file";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Die Datei " + FileError::Quoted(path) + " wurde nicht gefunden.");
    }
    EXPECT_EQ(FieldDifference(field, OtherField()), "");
}

struct FieldCase {
    const char* name;
    std::string text;
    EditorField expected;
};

// GoogleTest finds this overload through the namespace of FieldCase, so it has to stay beside the
// type; failure messages then show the case name instead of a dump of the struct.
void PrintTo(const FieldCase& c, std::ostream* out) { *out << c.name; }

class FieldFileOddity : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldFileOddity, Loads) {
    const FieldCase& c = GetParam();
    TempFolder folder;
    WriteBytes(folder.File("feld.dat"), c.text);
    EditorField field = OtherField();
    TransferEditorField(disk, field, PlayMode::Single, Transfer::Load, folder.File("feld.dat"));
    EXPECT_EQ(FieldDifference(field, c.expected), "");
}

// The field a load gives when the file has a header but no squares: missing lines count as 0, so
// each square is an open 0 without a mine, and Changed is 1 as after every successful load here.
EditorField Opened(int columns, int rows, int mines, int mode) {
    EditorField f;
    f.EditorColumns = columns;
    f.EditorRows = rows;
    f.EditorMines = mines;
    f.EditorMode = static_cast<PlayMode>(mode);  // the mode line keeps any number
    f.EditorGrid.Resize(columns, rows);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= columns; ++c) f.EditorGrid(c, r) = Cell{0, 1, 0};
    return f;
}

EditorField GameFileAsField() {
    // Lines 5 to 10 of the game file become the two squares.
    EditorField f = Opened(2, 1, 1, 1);
    f.EditorGrid(2, 1) = Cell{1, 1, 1};
    return f;
}

EditorField EveryMine() {
    EditorField f = Loaded(DrawnField(), PlayMode::Single);
    f.EditorMines = 2;
    f.EditorGrid(1, 1).Mine = 1;
    return f;
}

// Blank lines are skipped, and blanks before a number or words after it do no harm, so " 2 breit"
// is width 2. Square numbers are cut to their low byte: 65409 is 65536 - 127 and becomes -127, and
// 257 is 256 + 1 and becomes mine 1. A field may consist of mines only, as 2 mines on 2 x 1
// squares show.
INSTANTIATE_TEST_SUITE_P(
    , FieldFileOddity,
    ::testing::Values(
        FieldCase{"DrawnField", kDrawnField, Loaded(DrawnField(), PlayMode::Single)},
        // As a Windows editor saves it: a byte-order mark in front.
        FieldCase{"ByteOrderMarkAtTheStart", "\xEF\xBB\xBF" + kDrawnField,
                  Loaded(DrawnField(), PlayMode::Single)},
        FieldCase{"BlankLinesBlanksAndWords",
                  "\r\n 2 breit\r\n\t1\r\n1\r\n\r\n0\r\n-127\r\n0\r\n0\r\n65409\r\n0\r\n257\r\n",
                  Loaded(DrawnField(), PlayMode::Single)},
        FieldCase{"EveryMineIsFine", "2\r\n1\r\n2\r\n0\r\n-127\r\n0\r\n1\r\n-127\r\n0\r\n1\r\n",
                  EveryMine()},
        FieldCase{"FileEndsAfterItsHeader", "3\r\n2\r\n0\r\n5\r\n", Opened(3, 2, 0, 5)},
        // An ascending game's file opened in the editor: its mode line says 1.
        FieldCase{"GameFileOfAnAscendingGame",
                  "2\r\n1\r\n1\r\n1\r\n0\r\n0\r\n0\r\n1\r\n-127\r\n1\r\n0\r\n-127\r\n1\r\n1\r\n",
                  GameFileAsField()}),
    CaseName<FieldCase>);

// The line counts from 1. The cause is given without its final full stop, which the test adds when
// it builds the whole message.
struct FieldRefusal {
    const char* name;
    std::string text;
    int line;
    std::string cause;
};

void PrintTo(const FieldRefusal& c, std::ostream* out) { *out << c.name; }

class FieldFileRefusal : public ::testing::TestWithParam<FieldRefusal> {};

// The message names the file, the line and the cause; the editor's field
// stays as it was.
TEST_P(FieldFileRefusal, Message) {
    const FieldRefusal& r = GetParam();
    TempFolder folder;
    const std::string path = folder.File("feld.dat");
    WriteBytes(path, r.text);
    EditorField field = OtherField();
    try {
        TransferEditorField(disk, field, PlayMode::Single, Transfer::Load, path);
        FAIL() << "the file was taken";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Fehler in " + FileError::Quoted(path) + ", Zeile " +
                                             std::to_string(r.line) + ": " + r.cause + ".");
    }
    EXPECT_EQ(FieldDifference(field, OtherField()), "");
}

INSTANTIATE_TEST_SUITE_P(
    , FieldFileRefusal,
    ::testing::Values(
        FieldRefusal{"EmptyFile", "", 1, "Breite 0 liegt nicht zwischen 1 und 250"},
        FieldRefusal{"WidthAbove250", "251\r\n1\r\n0\r\n0\r\n", 1,
                     "Breite 251 liegt nicht zwischen 1 und 250"},
        FieldRefusal{"HeightOfThreeDigits", "2\r\n300\r\n0\r\n0\r\n", 2,
                     "Höhe 300 liegt nicht zwischen 1 und 250"},
        FieldRefusal{"MoreMinesThanSquares", "2\r\n1\r\n3\r\n0\r\n", 3,
                     "Minenzahl 3 liegt nicht zwischen 0 und 2"},
        FieldRefusal{"NegativeMineCount", "2\r\n1\r\n-1\r\n0\r\n", 3,
                     "Minenzahl -1 liegt nicht zwischen 0 und 2"},
        FieldRefusal{"ValueThatIsNoCellCode", "2\r\n1\r\n0\r\n0\r\n-127\r\n0\r\n0\r\n12\r\n", 8,
                     "Feldwert 12 ist keiner der Werte -127, -2, -1, 0 bis 8 und 127"},
        FieldRefusal{"LettersInTheModeLine", "2\r\n1\r\n0\r\nja\r\n", 4, "ungültige Zahl „ja“"},
        // A field whose count differs from its mines could never be solved.
        FieldRefusal{"MinesOfAFileCutAfterItsHeader", kDrawnField.substr(0, 12), 3,
                     "Minenzahl 1 passt nicht zu den 0 Minen im Feld"},
        FieldRefusal{"MineLineOf256IsNoMine",
                     kDrawnField.substr(0, kDrawnField.size() - 3) + "256\r\n", 3,
                     "Minenzahl 1 passt nicht zu den 0 Minen im Feld"},
        FieldRefusal{"MoreMinesThanCounted",
                     "2\r\n1\r\n1\r\n0\r\n-127\r\n0\r\n1\r\n-127\r\n0\r\n1\r\n", 3,
                     "Minenzahl 1 passt nicht zu den 2 Minen im Feld"},
        FieldRefusal{"ByteOrderMarkOnALaterLine",
                     "2\r\n\xEF\xBB\xBF"
                     "1\r\n0\r\n0\r\n",
                     2, "ungültige Zahl „<U+FEFF>1“"}),
    CaseName<FieldRefusal>);

}  // namespace
