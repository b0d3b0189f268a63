#pragma once
// The parts the game file and the field file share: the size lines of the
// header with their checks, and the square records (Value, Changed, Mine),
// row after row and within a row column after column.
#include <cstdint>
#include <string>

#include "Code/Cell.h"
#include "Code/CellGrid.h"
#include "Code/NumberLines.h"

// The four lines both files begin with: width, height, mines and mode.
struct FieldHeader {
    std::int32_t columns = 0;
    std::int32_t rows = 0;
    std::int32_t mines = 0;
    std::int32_t mode = 0;
};

// Reads the four lines, refusing a size outside 1..250 or a mine count
// outside 0..squares.
FieldHeader ReadFieldHeader(NumberLineReader& in);

// Reads columns x rows square records into a new grid. Value is taken as
// its low 16 bits and must then be a cell code, Mine as its low 8 bits;
// the Changed line is read but every square comes out with Changed 1.
CellGrid ReadSquareRecords(NumberLineReader& in, int columns, int rows);

// Writes every playing square of the grid.
void WriteSquareRecords(NumberLineWriter& out, const CellGrid& grid);

// The number of lines a file with this header and field has.
std::size_t FileLines(int headerLines, int columns, int rows);

// A record whose stated size is not its grid's size is never written: that
// would walk past the grid. Raises a FileError for path.
void CheckGridSize(const std::string& path, const CellGrid& grid, int columns, int rows);
