/*
 * Builds the German phrases for squares, lines and whole fields from what a FaceGrid shows.
 * Everything is read through that interface, so the texts know only visible faces and nothing of
 * what lies under a covered square. The longer texts are put together from the shorter ones, so a
 * change to the wording of a face, a position or a flag count reaches them all. Nothing is stored
 * between calls.
 */
#include "Code/Board/SpokenTexts.h"

#include <array>
#include <vector>

namespace {

// The steps lead from a square to its neighbour; the order in the table is the order in which the
// neighbours are spoken.
struct Neighbour {
    int columnStep;
    int rowStep;
    const char* name;
};

// Clockwise from the top left.
constexpr std::array<Neighbour, 8> kNeighbours{{
    {-1, -1, "oben links"},
    {0, -1, "oben"},
    {1, -1, "oben rechts"},
    {1, 0, "rechts"},
    {1, 1, "unten rechts"},
    {0, 1, "unten"},
    {-1, 1, "unten links"},
    {-1, 0, "links"},
}};

bool OnField(const FaceGrid& grid, Square square) {
    return FieldContains(grid.Columns(), grid.Rows(), square);
}

std::string Flags(int count) { return std::to_string(count) + (count == 1 ? " Fahne" : " Fahnen"); }

// "12 verdeckt, 3 Fahnen" of the squares of a line.
std::string LineCounts(const FaceGrid& grid, Square first, int columnStep, int rowStep) {
    int covered = 0;
    int flags = 0;
    // Walks from the first square until it leaves the field, so one of the steps must not be 0. A
    // line outside the field ends at once and gives "0 verdeckt, 0 Fahnen".
    for (Square at = first; OnField(grid, at); at = {at.column + columnStep, at.row + rowStep}) {
        const SquareFace face = grid.FaceAt(at);
        // A question mark counts as covered and a flag does not, so no square is counted in both
        // numbers.
        if (StillCovered(face)) ++covered;
        if (face == SquareFace::Flag) ++flags;
    }
    return std::to_string(covered) + " verdeckt, " + Flags(flags);
}

}  // namespace

bool FieldContains(int columns, int rows, Square square) {
    return square.column >= 1 && square.column <= columns && square.row >= 1 && square.row <= rows;
}

std::string FaceText(SquareFace face) {
    switch (face) {
    case SquareFace::Covered:
        return "verdeckt";
    case SquareFace::Flag:
        return "Fahne";
    case SquareFace::Question:
        return "Fragezeichen";
    case SquareFace::Mine:
        return "Mine";
    case SquareFace::Empty:
        return "leer";
    // The remaining faces are the numbers, spoken as their count.
    default:
        return std::to_string(FaceCount(face));
    }
}

std::string PositionText(Square square) {
    return "Zeile " + std::to_string(square.row) + ", Spalte " + std::to_string(square.column);
}

std::string LossText(const std::string& face, Square square) {
    return "verloren: " + face + " in " + PositionText(square);
}

std::string OpenedText(int opened) { return std::to_string(opened) + " Felder geöffnet"; }

bool StillCovered(SquareFace face) {
    return face == SquareFace::Covered || face == SquareFace::Question;
}

int CoveredNeighbours(const FaceGrid& grid, Square square) {
    int covered = 0;
    for (const Neighbour& n : kNeighbours) {
        const Square at{square.column + n.columnStep, square.row + n.rowStep};
        // The test for the field comes first because FaceAt may only be asked for squares inside
        // it; at a corner only three neighbours are left.
        if (OnField(grid, at) && StillCovered(grid.FaceAt(at))) ++covered;
    }
    return covered;
}

// The counts are gathered in the same pass as the list, but spoken before it. For the top left
// corner with a covered square to the right, a flag diagonally below and a 2 below, the text is "1
// verdeckt, 1 Fahne: rechts verdeckt, unten rechts Fahne, unten 2".
std::string NeighboursText(const FaceGrid& grid, Square square) {
    int covered = 0;
    int flags = 0;
    std::string list;
    for (const Neighbour& n : kNeighbours) {
        const Square at{square.column + n.columnStep, square.row + n.rowStep};
        if (!OnField(grid, at)) continue;
        const SquareFace face = grid.FaceAt(at);
        if (StillCovered(face)) ++covered;
        if (face == SquareFace::Flag) ++flags;
        if (!list.empty()) list += ", ";
        list += std::string(n.name) + " " + FaceText(face);
    }
    std::string count;
    if (covered > 0) count = std::to_string(covered) + " verdeckt";
    // The comma is needed only after a covered count; with flags alone the text starts with them.
    if (flags > 0) count += (count.empty() ? "" : ", ") + Flags(flags);
    if (count.empty()) count = "keine verdeckt";
    // A field of a single square has no neighbours, so the count stands without a colon.
    return list.empty() ? count : count + ": " + list;
}

std::string RowText(const FaceGrid& grid, int row) {
    return "Zeile " + std::to_string(row) + ": " + LineCounts(grid, {1, row}, 1, 0);
}

std::string ColumnText(const FaceGrid& grid, int column) {
    return "Spalte " + std::to_string(column) + ": " + LineCounts(grid, {column, 1}, 0, 1);
}

std::string FlagsText(const FaceGrid& grid) {
    std::vector<Square> flags;
    for (int r = 1; r <= grid.Rows(); ++r)
        for (int c = 1; c <= grid.Columns(); ++c)
            if (grid.FaceAt({c, r}) == SquareFace::Flag) flags.push_back({c, r});
    // Returns early so that the list below always has at least one position to name.
    if (flags.empty()) return "keine Fahne";
    const int count = static_cast<int>(flags.size());
    std::string text = Flags(count) + ": ";
    for (int i = 0; i < count && i < kFlagsNamed; ++i) {
        if (i > 0) text += "; ";
        text += PositionText(flags[static_cast<std::size_t>(i)]);
    }
    // With seven flags five are named and " und 2 weitere" follows; with exactly five nothing is
    // added.
    if (count > kFlagsNamed) text += " und " + std::to_string(count - kFlagsNamed) + " weitere";
    return text;
}

std::optional<Square> JumpTarget(const FaceGrid& grid, Square from, CursorMove direction) {
    int columnStep = 0;
    int rowStep = 0;
    switch (direction) {
    case CursorMove::Left:
        columnStep = -1;
        break;
    case CursorMove::Right:
        columnStep = 1;
        break;
    case CursorMove::Up:
        rowStep = -1;
        break;
    case CursorMove::Down:
        rowStep = 1;
        break;
    default:
        // Cursor moves other than the four arrows have no direction to search in. This also keeps
        // both steps from staying 0, with which the loop below would never leave its square.
        return std::nullopt;
    }
    // Begins one step away, so the square the cursor stands on is never its own target, and stops
    // at the field's edge without going round to the other side.
    for (Square at{from.column + columnStep, from.row + rowStep}; OnField(grid, at);
         at = {at.column + columnStep, at.row + rowStep})
        if (StillCovered(grid.FaceAt(at))) return at;
    return std::nullopt;
}

std::string MoveText(const FaceGrid& grid, Square square, const Settings& settings) {
    std::string text = FaceText(grid.FaceAt(square));
    // The neighbour count joins the face before the position is placed, so both stay together on
    // either side of it: "Zeile 5, Spalte 7, 1, 3 verdeckt daneben".
    if (settings.verbosity == Verbosity::Detailed)
        text += ", " + std::to_string(CoveredNeighbours(grid, square)) + " verdeckt daneben";
    switch (settings.position) {
    case PositionSpoken::AfterFace:
        return text + ", " + PositionText(square);
    case PositionSpoken::BeforeFace:
        return PositionText(square) + ", " + text;
    case PositionSpoken::None:
        break;
    }
    return text;
}

bool MoveTextSaysMore(const Settings& settings) {
    return settings.verbosity != Verbosity::Short || settings.position != PositionSpoken::None;
}
