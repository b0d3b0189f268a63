#pragma once
// What the game file and the field file share: the four lines both begin
// with (width, height, mines, mode), then the lines only the game file has,
// then the square records (Value, Changed, Mine), row after row and within
// a row column after column. Both files are read and written here.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

#include "Code/Field/Cell.h"
#include "Code/Field/CellGrid.h"
#include "Code/Files/NumberLines.h"

// A file of either kind as read and checked.
struct FieldRecord {
    std::int32_t columns = 0;
    std::int32_t rows = 0;
    std::int32_t mines = 0;
    std::int32_t mode = 0;
    CellGrid grid;
};

// Reads the four lines both files begin with, then one number into each
// of more (the game file's further header lines, unchecked), then the
// square records. Value is taken as its low 16 bits and must then be a
// cell code, Mine as its low 8 bits; the Changed line is read but every
// square comes out with Changed 1. Refused with a FileError: a width or
// height outside 1..250, a mine count outside 0..squares or other than the
// number of mined squares, a value that is no cell code.
FieldRecord ReadFieldRecord(NumberLineReader& in, std::span<NumberLine> more = {});

// The text of a file: the header lines in the order given, then every
// playing square of the grid. A grid whose size is not columns x rows (the
// first two header lines) is never written, as that would walk past it: a
// FileError for path.
std::string FieldRecordText(const std::string& path, std::initializer_list<std::int32_t> header,
                            const CellGrid& grid);
