#pragma once
// A field written as a picture, one string a row, in the letters of
// TestGame::SetField, plus 'M' for a shown mine: what a test expects of a
// whole field at a glance.
#include <string>
#include <vector>

#include "Code/Field/GameState.h"

inline char PictureLetter(const Cell& cell) {
    const bool mine = cell.Mine != 0;
    switch (cell.Value) {
    case CellCovered:
        return mine ? '*' : '.';
    case CellFlagged:
        return mine ? 'X' : 'F';
    case CellQuestioned:
        return mine ? 'Q' : '?';
    case CellMineShown:
        return 'M';
    default:
        if (cell.Value >= 0 && cell.Value <= 8) return static_cast<char>('0' + cell.Value);
        return '#';
    }
}

inline std::vector<std::string> FieldPicture(const GameState& state) {
    std::vector<std::string> rows;
    for (int r = 1; r <= state.Rows; ++r) {
        std::string line;
        for (int c = 1; c <= state.Columns; ++c) line += PictureLetter(state.Grid(c, r));
        rows.push_back(line);
    }
    return rows;
}
