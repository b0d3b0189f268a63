/*
 * Reads and writes the part that game and field files share. Reading checks each side and the mine
 * range before the grid is created, because grid size and loops depend on them; the mine total can
 * only be compared after the last square. Writing puts out the header and then the squares in the
 * order the reader takes them.
 */
#include "Code/Files/SquareRecords.h"

#include <algorithm>

#include "Code/Field/GameState.h"
#include "Code/Files/FileError.h"

namespace {

// Refuses a width or height outside 1..250; what names the side.
void CheckSide(const NumberLineReader& in, NumberLine side, const char* what) {
    if (side.value < 1 || side.value > kMaxFieldSide)
        in.Refuse(side.line, std::string(what) + " " + std::to_string(side.value) +
                                 " liegt nicht zwischen 1 und " + std::to_string(kMaxFieldSide));
}

void CheckMineRange(const NumberLineReader& in, NumberLine mines, int columns, int rows) {
    // Both sides have passed CheckSide, so the product is at most 250 * 250 = 62500 and fits an
    // int.
    const int squares = columns * rows;
    if (mines.value < 0 || mines.value > squares)
        in.Refuse(mines.line, "Minenzahl " + std::to_string(mines.value) +
                                  " liegt nicht zwischen 0 und " + std::to_string(squares));
}

// A field whose count differs from its mines could never be solved.
void CheckMinesLaid(const NumberLineReader& in, NumberLine mines, const CellGrid& grid) {
    // Any Mine other than 0 counts as one mine, whatever its value.
    int laid = 0;
    for (int r = 1; r <= grid.Rows(); ++r)
        for (int c = 1; c <= grid.Columns(); ++c) laid += grid(c, r).Mine != 0;
    if (mines.value != laid)
        in.Refuse(mines.line, "Minenzahl " + std::to_string(mines.value) + " passt nicht zu den " +
                                  std::to_string(laid) + " Minen im Feld");
}

CellGrid ReadSquareRecords(NumberLineReader& in, int columns, int rows) {
    CellGrid grid(columns, rows);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= columns; ++c) {
            // Where the file ends early, Next yields 0, so the remaining squares come out with
            // value 0 and no mine. If mines were lost that way, CheckMinesLaid refuses the file.
            const NumberLine value = in.Next();
            // The low 16 bits are read as a signed number: 65409 becomes -127 and 65535 becomes
            // -1.
            const auto code = static_cast<std::int16_t>(static_cast<std::uint16_t>(value.value));
            if (!IsCellCode(code)) {
                std::string cause = "Feldwert " + std::to_string(code);
                // The number as written is added when narrowing changed it: 70000 shows as 4464
                // "(in der Datei 70000)".
                if (code != value.value)
                    cause += " (in der Datei " + std::to_string(value.value) + ")";
                cause += " ist keiner der Werte -127, -2, -1, 0 bis 8 und 127";
                in.Refuse(value.line, cause);
            }
            // The line must still be consumed, or the next call would take it for Mine.
            in.Next();  // Changed: every loaded square counts as changed
            const NumberLine mine = in.Next();
            // Mine keeps its low 8 bits, so 256 comes out as 0, no mine.
            grid(c, r) = Cell{code, 1, static_cast<std::uint8_t>(mine.value)};
        }
    return grid;
}

}  // namespace

FieldRecord ReadFieldRecord(NumberLineReader& in, std::span<NumberLine> more) {
    FieldRecord record;
    // Each number is kept with its line, so a refusal can name that line even after the reader has
    // moved on.
    const NumberLine columns = in.Next();
    CheckSide(in, columns, "Breite");
    const NumberLine rows = in.Next();
    CheckSide(in, rows, "Höhe");
    const NumberLine mines = in.Next();
    CheckMineRange(in, mines, columns.value, rows.value);
    record.columns = columns.value;
    record.rows = rows.value;
    record.mines = mines.value;
    record.mode = in.Next().value;
    for (NumberLine& line : more) line = in.Next();
    record.grid = ReadSquareRecords(in, record.columns, record.rows);
    CheckMinesLaid(in, mines, record.grid);
    return record;
}

std::string FieldRecordText(const std::string& path, std::initializer_list<std::int32_t> header,
                            const CellGrid& grid) {
    // A header with fewer than two entries counts as size 0 instead of being read past its end.
    const std::int32_t columns = header.size() > 0 ? header.begin()[0] : 0;
    const std::int32_t rows = header.size() > 1 ? header.begin()[1] : 0;
    if (grid.Columns() != columns || grid.Rows() != rows)
        throw FileError(path, "Die Datei " + FileError::Quoted(path) +
                                  " kann nicht geschrieben werden: das Feld hat " +
                                  std::to_string(grid.Columns()) + " x " +
                                  std::to_string(grid.Rows()) + " Felder, angegeben sind " +
                                  std::to_string(columns) + " x " + std::to_string(rows) + ".");
    // Three lines per square: 8 header lines and a 10 x 10 field give 308. The std::max keeps a
    // negative side from turning into a huge unsigned size.
    NumberLineWriter out(header.size() + 3 * static_cast<std::size_t>(std::max(columns, 0)) *
                                             static_cast<std::size_t>(std::max(rows, 0)));
    for (const std::int32_t value : header) out.Add(value);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= columns; ++c) {
            const Cell& cell = grid(c, r);
            out.Add(cell.Value);
            out.Add(cell.Changed);
            out.Add(cell.Mine);
        }
    return out.Take();
}
