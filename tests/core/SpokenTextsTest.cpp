// The board's spoken texts, each from a small field drawn as a picture:
// '.' covered, 'F' a flag, '?' a question mark, '0' to '8' opened, 'M' a
// shown mine.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Code/Board/SpokenTexts.h"

namespace {

// Turns a picture into the FaceGrid that the text functions read, one string for each row and one
// letter for each square. It owns its rows, so it can be built from a temporary list. Squares
// count from 1 and are written column first: {3, 1} is the third letter of the first string.
class PictureGrid : public FaceGrid {
public:
    explicit PictureGrid(std::vector<std::string> rows) : rows_(std::move(rows)) {}
    // The first row sets the width for all, so the rows of a picture must be equally long.
    int Columns() const override { return rows_.empty() ? 0 : static_cast<int>(rows_[0].size()); }
    int Rows() const override { return static_cast<int>(rows_.size()); }
    SquareFace FaceAt(Square square) const override {
        // Takes 1 off both coordinates to index the strings. at() throws for a square off the
        // field, so a text function that looks past an edge fails its test instead of reading
        // stray memory.
        const char letter = rows_.at(square.row - 1).at(square.column - 1);
        switch (letter) {
        case '.':
            return SquareFace::Covered;
        case 'F':
            return SquareFace::Flag;
        case '?':
            return SquareFace::Question;
        case 'M':
            return SquareFace::Mine;
        case '0':
            return SquareFace::Empty;
        default:
            // Digits '1' to '8' are counted up from Count1, which needs Count1 to Count8 to be
            // consecutive: '3' gives Count1 + 2. Any other letter would land here as well, so
            // pictures must keep to the known ones.
            return static_cast<SquareFace>(static_cast<int>(SquareFace::Count1) + letter - '1');
        }
    }

private:
    std::vector<std::string> rows_;
};

TEST(SpokenTexts, FacesByName) {
    const struct {
        SquareFace face;
        const char* text;
    } cases[] = {
        {SquareFace::Covered, "verdeckt"},
        {SquareFace::Flag, "Fahne"},
        {SquareFace::Question, "Fragezeichen"},
        {SquareFace::Empty, "leer"},
        {SquareFace::Count1, "1"},
        {SquareFace::Count8, "8"},
        {SquareFace::Mine, "Mine"},
    };
    for (const auto& c : cases) EXPECT_EQ(FaceText(c.face), c.text);
}

// The braces give column then row, while the text says the row first: {7, 5} is row 5, column 7.
// Unequal numbers are what would reveal a swap.
TEST(SpokenTexts, PositionNamesRowThenColumn) {
    EXPECT_EQ(PositionText({7, 5}), "Zeile 5, Spalte 7");
    EXPECT_EQ(PositionText({1, 1}), "Zeile 1, Spalte 1");
    EXPECT_EQ(PositionText({250, 12}), "Zeile 12, Spalte 250");
}

// Four columns by three rows, shared by several tests below. Changing one letter shifts the
// expected counts in all of them.
const std::vector<std::string> kField{
    ".1F.",
    "2.03",
    ".?.M",
};

// The text is a count, then the neighbours clockwise from the top left. A count of zero is left
// out, and "keine verdeckt" stands only where there are neither covered squares nor flags. For {4,
// 2} in kField the covered ones are above and at the lower left, the flag is at the upper left,
// and the shown mine below is named but counted as neither.
TEST(SpokenTexts, Neighbours) {
    const struct {
        std::vector<std::string> field;
        Square square;
        const char* text;
    } cases[] = {
        // The example of the README: all eight, clockwise from the top left.
        {{".1F", "1.0", "..2"},
         {2, 2},
         "3 verdeckt, 1 Fahne: oben links verdeckt, oben 1, oben rechts Fahne, rechts leer, "
         "unten rechts 2, unten verdeckt, unten links verdeckt, links 1"},
        // Corners leave out what lies off the field.
        {kField, {1, 1}, "1 verdeckt: rechts 1, unten rechts verdeckt, unten 2"},
        {kField, {4, 1}, "1 Fahne: unten 3, unten links leer, links Fahne"},
        {kField, {1, 3}, "2 verdeckt: oben 2, oben rechts verdeckt, rechts Fragezeichen"},
        {kField, {4, 3}, "1 verdeckt: oben links leer, oben 3, links verdeckt"},
        // Edges: five squares; a question mark counts as covered.
        {kField,
         {2, 1},
         "2 verdeckt, 1 Fahne: rechts Fahne, unten rechts leer, unten verdeckt, "
         "unten links 2, links verdeckt"},
        {kField,
         {4, 2},
         "2 verdeckt, 1 Fahne: oben links Fahne, oben verdeckt, unten Mine, "
         "unten links verdeckt, links leer"},
        // Opened and flagged only: the count says so.
        {{"F1", "10"}, {2, 2}, "1 Fahne: oben links Fahne, oben 1, links 1"},
        {{"F1", "FF"}, {2, 1}, "3 Fahnen: unten Fahne, unten links Fahne, links Fahne"},
        {{"11", "10"}, {2, 2}, "keine verdeckt: oben links 1, oben 1, links 1"},
        // A field of one square has no neighbours.
        {{"."}, {1, 1}, "keine verdeckt"},
    };
    for (const auto& c : cases) {
        const PictureGrid grid(c.field);
        EXPECT_EQ(NeighboursText(grid, c.square), c.text)
            << "at column " << c.square.column << ", row " << c.square.row;
    }
}

// Flags and shown mines are not counted, question marks are. Around {3, 2} these are {4, 1}, {2,
// 2}, {2, 3} and {3, 3}, which makes 4; the flag at {3, 1} and the mine at {4, 3} stay out. The
// square itself does not count: a lone covered square gives 0.
TEST(SpokenTexts, CoveredNeighboursCount) {
    const PictureGrid grid(kField);
    const struct {
        Square square;
        int covered;
    } cases[] = {{{1, 1}, 1}, {{2, 2}, 4}, {{3, 2}, 4}, {{4, 3}, 1}, {{2, 1}, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(CoveredNeighbours(grid, c.square), c.covered)
            << c.square.column << "," << c.square.row;
    EXPECT_EQ(CoveredNeighbours(PictureGrid({"."}), {1, 1}), 0);
}

// Unlike the neighbours' text, a summary names both counts even when they are 0. Row 3, ".?.M",
// gives 3 covered: two plain squares and the question mark, without the mine. Only exactly one
// flag takes the singular "Fahne".
TEST(SpokenTexts, RowAndColumnSummaries) {
    const PictureGrid grid(kField);
    EXPECT_EQ(RowText(grid, 1), "Zeile 1: 2 verdeckt, 1 Fahne");
    EXPECT_EQ(RowText(grid, 2), "Zeile 2: 1 verdeckt, 0 Fahnen");
    EXPECT_EQ(RowText(grid, 3), "Zeile 3: 3 verdeckt, 0 Fahnen");
    EXPECT_EQ(ColumnText(grid, 1), "Spalte 1: 2 verdeckt, 0 Fahnen");
    EXPECT_EQ(ColumnText(grid, 3), "Spalte 3: 1 verdeckt, 1 Fahne");
    EXPECT_EQ(ColumnText(grid, 4), "Spalte 4: 1 verdeckt, 0 Fahnen");
    EXPECT_EQ(RowText(PictureGrid({"FF0F"}), 1), "Zeile 1: 0 verdeckt, 3 Fahnen");
    EXPECT_EQ(ColumnText(PictureGrid({"."}), 1), "Spalte 1: 1 verdeckt, 0 Fahnen");
}

// At most five positions are listed, and the rest become a number: 8 flags give five places "und 3
// weitere", 6 give "und 1 weitere". Exactly five end without that tail.
TEST(SpokenTexts, FlagsRowByRow) {
    const struct {
        std::vector<std::string> field;
        const char* text;
    } cases[] = {
        {{"..", ".1"}, "keine Fahne"},
        {{".F", ".1"}, "1 Fahne: Zeile 1, Spalte 2"},
        {{"F.F", "..F"}, "3 Fahnen: Zeile 1, Spalte 1; Zeile 1, Spalte 3; Zeile 2, Spalte 3"},
        {{"FFF", "FF."},
         "5 Fahnen: Zeile 1, Spalte 1; Zeile 1, Spalte 2; Zeile 1, Spalte 3; Zeile 2, Spalte 1; "
         "Zeile 2, Spalte 2"},
        {{"FFFF", "FFFF"},
         "8 Fahnen: Zeile 1, Spalte 1; Zeile 1, Spalte 2; Zeile 1, Spalte 3; Zeile 1, Spalte 4; "
         "Zeile 2, Spalte 1 und 3 weitere"},
        {{"FFF", "FFF"},
         "6 Fahnen: Zeile 1, Spalte 1; Zeile 1, Spalte 2; Zeile 1, Spalte 3; Zeile 2, Spalte 1; "
         "Zeile 2, Spalte 2 und 1 weitere"},
    };
    for (const auto& c : cases) EXPECT_EQ(FlagsText(PictureGrid(c.field)), c.text);
}

// The search begins one square beyond the start, so a covered start is never its own target. From
// {1, 1} to the right it passes the 1 and the flag and stops at {4, 1}. RowEnd finds nothing
// although the last square of that row is covered.
TEST(SpokenTexts, JumpGoesToTheNextCoveredSquare) {
    const PictureGrid grid({
        ".1F.?",
        "F2..0",
        "1F0F.",
        "..1..",
    });
    const struct {
        Square from;
        CursorMove direction;
        std::optional<Square> to;
    } cases[] = {
        // Past opened squares and flags, every direction.
        {{1, 1}, CursorMove::Right, Square{4, 1}},
        {{4, 1}, CursorMove::Right, Square{5, 1}},  // a question mark is still covered
        {{5, 1}, CursorMove::Left, Square{4, 1}},
        {{4, 1}, CursorMove::Left, Square{1, 1}},
        {{2, 4}, CursorMove::Up, std::nullopt},  // 1, 2 opened, F: none left above
        {{1, 4}, CursorMove::Up, Square{1, 1}},  // past 1 and F
        {{4, 1}, CursorMove::Down, Square{4, 2}},
        {{4, 2}, CursorMove::Down, Square{4, 4}},  // past the flag at row 3
        {{5, 2}, CursorMove::Down, Square{5, 3}},
        // None left that way; at the edge itself as well.
        {{3, 1}, CursorMove::Up, std::nullopt},
        {{5, 3}, CursorMove::Right, std::nullopt},
        {{4, 3}, CursorMove::Left, std::nullopt},
        {{3, 2}, CursorMove::Down, std::nullopt},
        {{1, 1}, CursorMove::Left, std::nullopt},
        // Only the arrows jump.
        {{1, 1}, CursorMove::RowEnd, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<Square> to = JumpTarget(grid, c.from, c.direction);
        // Asserted rather than expected, because the comparison below reads *c.to, which must hold
        // a square whenever a target was found.
        ASSERT_EQ(to.has_value(), c.to.has_value()) << "from " << c.from.column << "," << c.from.row
                                                    << " way " << static_cast<int>(c.direction);
        if (to) {
            EXPECT_EQ(*to, *c.to) << "from " << c.from.column << "," << c.from.row;
        }
    }
    EXPECT_FALSE(JumpTarget(PictureGrid({"."}), {1, 1}, CursorMove::Down));
}

TEST(SpokenTexts, LossAndFloodCount) {
    // The face comes in as a text and no grid is needed; {5, 1} is again column 5, row 1, spoken
    // row first.
    EXPECT_EQ(LossText(FaceText(SquareFace::Mine), {5, 1}), "verloren: Mine in Zeile 1, Spalte 5");
    EXPECT_EQ(OpenedText(14), "14 Felder geöffnet");
}

TEST(SpokenTexts, EdgeAndNoneLeft) {
    // STREQ compares the characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(kEdgeText, "Rand");
    EXPECT_STREQ(kNoneLeftText, "kein verdecktes Feld mehr");
}

// A move's answer as the settings ask for it: the face alone by default.
TEST(SpokenTexts, MoveAsTheSettingsAsk) {
    const PictureGrid grid(kField);
    // The count of covered neighbours follows the face directly, wherever the position goes, and
    // is spoken even when it is 0: {4, 1} has only a flag, an opened empty square and a 3 around
    // it.
    const struct {
        PositionSpoken position;
        Verbosity verbosity;
        Square square;
        const char* text;
    } cases[] = {
        {PositionSpoken::None, Verbosity::Short, {2, 1}, "1"},
        {PositionSpoken::AfterFace, Verbosity::Short, {2, 1}, "1, Zeile 1, Spalte 2"},
        {PositionSpoken::BeforeFace, Verbosity::Short, {2, 1}, "Zeile 1, Spalte 2, 1"},
        {PositionSpoken::None, Verbosity::Detailed, {2, 1}, "1, 2 verdeckt daneben"},
        {PositionSpoken::AfterFace,
         Verbosity::Detailed,
         {3, 2},
         "leer, 4 verdeckt daneben, Zeile 2, Spalte 3"},
        {PositionSpoken::BeforeFace,
         Verbosity::Detailed,
         {4, 1},
         "Zeile 1, Spalte 4, verdeckt, 0 verdeckt daneben"},
        {PositionSpoken::None, Verbosity::Detailed, {3, 1}, "Fahne, 2 verdeckt daneben"},
    };
    for (const auto& c : cases) {
        Settings settings;
        settings.position = c.position;
        settings.verbosity = c.verbosity;
        EXPECT_EQ(MoveText(grid, c.square, settings), c.text);
        // Ties the yes-or-no answer to the expected text: it must be true exactly when the
        // settings add something to the bare face. Of the cases above, only the first, with no
        // position and short wording, expects false.
        EXPECT_EQ(MoveTextSaysMore(settings),
                  std::string(c.text) != FaceText(grid.FaceAt(c.square)));
    }
    EXPECT_EQ(MoveText(PictureGrid({"."}), {1, 1}, Settings{}), "verdeckt");
}

}  // namespace
