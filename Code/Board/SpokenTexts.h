#pragma once
// The words the board speaks, in one place for every window: a square's
// face, its position, its neighbours, a row's or a column's summary, the
// flags, the edge and the next covered square a jump goes to. The screen
// reader's windows only pass these texts on.
#include <optional>
#include <string>

#include "Code/Board/BoardKeys.h"
#include "Code/Board/SquareGeometry.h"
#include "Code/Field/SquareFace.h"
#include "Code/Settings/Settings.h"

// What the texts read: a field of columns x rows and what each square
// shows. Columns and rows count from 1.
class FaceGrid {
public:
    virtual ~FaceGrid() = default;
    virtual int Columns() const = 0;
    virtual int Rows() const = 0;
    // Only asked for squares inside the field.
    virtual SquareFace FaceAt(Square square) const = 0;
};

// Whether the square lies on a field of columns x rows.
bool FieldContains(int columns, int rows, Square square);

// "verdeckt", "Fahne", "Fragezeichen", "leer", "1" to "8", "Mine".
std::string FaceText(SquareFace face);

// "Zeile 5, Spalte 7".
std::string PositionText(Square square);

// A square still to be decided: covered, without a flag (a question mark
// is covered too).
bool StillCovered(SquareFace face);

// The eight squares around one, clockwise from the top left, those off the
// field left out, after a count of the covered and the flagged ones among
// them: "3 verdeckt, 1 Fahne: oben links verdeckt, oben 1, …". The count
// names only the kinds there are; with neither, "keine verdeckt".
std::string NeighboursText(const FaceGrid& grid, Square square);

// How many of the square's neighbours are still covered.
int CoveredNeighbours(const FaceGrid& grid, Square square);

// "Zeile 5: 12 verdeckt, 3 Fahnen" and "Spalte 7: 4 verdeckt, 1 Fahne".
std::string RowText(const FaceGrid& grid, int row);
std::string ColumnText(const FaceGrid& grid, int column);

// The flags, row by row: "2 Fahnen: Zeile 1, Spalte 3; Zeile 4, Spalte 9",
// the first five of them, then "und 3 weitere"; "keine Fahne" without one.
std::string FlagsText(const FaceGrid& grid);
inline constexpr int kFlagsNamed = 5;

// The next still covered square from `from` in the direction of an arrow
// key (Left, Right, Up or Down), past opened and flagged squares; none
// when there is none left that way.
std::optional<Square> JumpTarget(const FaceGrid& grid, Square from, CursorMove direction);
inline constexpr const char* kNoneLeftText = "kein verdecktes Feld mehr";

// The loss, with the face of the square that was hit and where it stands:
// "verloren: Mine in Zeile 1, Spalte 5".
std::string LossText(const std::string& face, Square square);

// How many squares a move's flood opened: "14 Felder geöffnet".
std::string OpenedText(int opened);

// A move that cannot go further.
inline constexpr const char* kEdgeText = "Rand";

// A square as a move speaks it, as the player's settings ask: its face;
// in the detailed form, then how many of its neighbours are still covered
// ("1, 3 verdeckt daneben"); the position after all that or before it
// ("1, Zeile 5, Spalte 7", "Zeile 5, Spalte 7, 1").
std::string MoveText(const FaceGrid& grid, Square square, const Settings& settings);

// Whether MoveText says more than the face.
bool MoveTextSaysMore(const Settings& settings);
