#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Code/Field/Cell.h"
#include "Code/Field/CellGrid.h"
#include "Code/Rules/Reveal.h"
#include "Code/Rules/StartField.h"
#include "tests/core/FieldPicture.h"
#include "tests/support/CaseName.h"
#include "tests/support/FakeBoardHost.h"

namespace {

using Repaint = FakeBoardHost::Repaint;
using Square = std::pair<int, int>;

// A game on the given field, everything in view, the log of repaints
// cleared, and the last click a right one, so painting does not pause.
struct RevealGame : TestGame {
    explicit RevealGame(const std::vector<std::string>& picture,
                        MouseButton lastButton = MouseButton::Right) {
        SetField(picture);
        state.LastButton = lastButton;
        board.repaints.clear();
    }

    // The squares painted one by one, in order (faces only).
    std::vector<Square> PaintedFaces() const {
        std::vector<Square> faces;
        for (const Repaint& p : board.repaints)
            if (p.column > 0 && !p.spade) faces.emplace_back(p.column, p.row);
        return faces;
    }
};

// ---------------------------------------------------------------------------
// Opening order and codes

struct OrderCase {
    const char* name;
    std::vector<std::string> field;
    Square start;
    int result;
    std::vector<Square> opened;      // in the order they are painted
    std::vector<std::string> after;  // the whole field afterwards
    friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
};

class RevealOrder : public ::testing::TestWithParam<OrderCase> {};

// Squares open and are painted depth first, neighbours in scan order.
TEST_P(RevealOrder, DepthFirst) {
    const OrderCase& c = GetParam();
    RevealGame t(c.field);
    const int result = RevealCell(t.game, c.start.first, c.start.second);
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(t.PaintedFaces(), c.opened);
    EXPECT_EQ(FieldPicture(t.state), c.after);
    for (const Square& s : c.opened) EXPECT_EQ(t.state.Grid(s.first, s.second).Changed, 1);
}

INSTANTIATE_TEST_SUITE_P(
    , RevealOrder,
    ::testing::Values(
        OrderCase{"ThreeByTwo",
                  {"...", "..."},
                  {1, 1},
                  0,
                  {{1, 1}, {2, 1}, {3, 1}, {2, 2}, {1, 2}, {3, 2}},
                  {"000", "000"}},
        OrderCase{"ThreeByThreeFromTheMiddle",
                  {"...", "...", "..."},
                  {2, 2},
                  0,
                  {{2, 2}, {1, 1}, {2, 1}, {3, 1}, {3, 2}, {2, 3}, {1, 2}, {1, 3}, {3, 3}},
                  {"000", "000", "000"}},
        // The mined square floods too: its count of mined neighbours is 0.
        OrderCase{"MineInTheMiddle",
                  {"...", ".*.", "..."},
                  {2, 2},
                  127,
                  {{2, 2}, {1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}},
                  {"111", "1M1", "111"}},
        OrderCase{"OneSquare", {"."}, {1, 1}, 0, {{1, 1}}, {"0"}},
        OrderCase{"CountStopsTheFlood",
                  {"...", "...", "..*"},
                  {2, 2},
                  1,
                  {{2, 2}},
                  {"...", ".1.", "..*"}},
        // Marks are neither opened nor passed through; a mined neighbour
        // counts whatever its mark.
        OrderCase{"FlagOnASafeSquareIsAWall", {"..F.."}, {1, 1}, 0, {{1, 1}, {2, 1}}, {"00F.."}},
        OrderCase{"MarkedMinesCount", {"Q...X"}, {3, 1}, 0, {{3, 1}, {2, 1}, {4, 1}}, {"Q101X"}},
        OrderCase{"QuestionMarkStaysAtTheEdge",
                  {"...", "..?", "..."},
                  {1, 1},
                  0,
                  {{1, 1}, {2, 1}, {3, 1}, {2, 2}, {1, 2}, {1, 3}, {2, 3}, {3, 3}},
                  {"000", "00?", "000"}},
        // An opened empty square opened again only repaints; with covered
        // neighbours left over it finishes the flood.
        OrderCase{"OpenedSquareAgain", {"00"}, {1, 1}, 0, {{1, 1}}, {"00"}},
        OrderCase{"StoppedFloodFinishes",
                  {"0..", "..."},
                  {1, 1},
                  0,
                  {{1, 1}, {2, 1}, {3, 1}, {2, 2}, {1, 2}, {3, 2}},
                  {"000", "000"}}),
    CaseName<OrderCase>);

// The flood against the recursive procedure it replaces, on fields with
// mines, flags, question marks and opened squares scattered at random.
class RecursiveReveal {
public:
    explicit RecursiveReveal(GameState& s) : s_(s) {}
    std::vector<Square> opened;

    int Reveal(int c, int r) {
        int count = 0;
        std::vector<Square> list;
        for (int y = r - 1; y <= r + 1; ++y)
            for (int x = c - 1; x <= c + 1; ++x) {
                if (x < 1 || x > s_.Columns || y < 1 || y > s_.Rows || (x == c && y == r)) continue;
                if (s_.Grid(x, y).Mine != 0)
                    ++count;
                else if (s_.Grid(x, y).Value == CellCovered)
                    list.emplace_back(x, y);
            }
        Cell& cell = s_.Grid(c, r);
        cell.Value = static_cast<std::int16_t>(count);
        int result = count;
        if (cell.Mine != 0) {
            result = 127;
            cell.Value = CellMineShown;
        }
        cell.Changed = 1;
        opened.emplace_back(c, r);
        if (count == 0)
            for (const Square& n : list)
                if (s_.Grid(n.first, n.second).Value == CellCovered) Reveal(n.first, n.second);
        return result;
    }

private:
    GameState& s_;
};

TEST(RevealFlood, MatchesTheRecursiveProcedure) {
    RandomSource random(7);
    const char letters[] = "........................*F?X0";
    for (int round = 0; round < 40; ++round) {
        const int columns = 1 + random.Below(14), rows = 1 + random.Below(12);
        std::vector<std::string> field(static_cast<std::size_t>(rows), std::string());
        for (auto& line : field)
            for (int c = 0; c < columns; ++c)
                line += letters[random.Below(static_cast<std::int64_t>(sizeof letters - 1))];
        const int c = 1 + random.Below(columns), r = 1 + random.Below(rows);

        RevealGame t(field);
        GameState expected = t.state;
        RecursiveReveal reference(expected);
        const int wanted = reference.Reveal(c, r);

        SCOPED_TRACE(::testing::PrintToString(field) + " at " + std::to_string(c) + "," +
                     std::to_string(r));
        EXPECT_EQ(RevealCell(t.game, c, r), wanted);
        EXPECT_EQ(t.PaintedFaces(), reference.opened);
        EXPECT_EQ(t.state.Grid, expected.Grid);
    }
}

TEST(RevealFlood, LeftClickShowsTheSpadeAndPausesOnEverySquare) {
    RevealGame t({"...", "..."}, MouseButton::Left);
    ASSERT_GT(t.state.RevealPause, 0);
    RevealCell(t.game, 1, 1);
    const std::vector<Repaint> expected = {
        {1, 1, true}, {1, 1, false}, {2, 1, true}, {2, 1, false}, {3, 1, true}, {3, 1, false},
        {2, 2, true}, {2, 2, false}, {1, 2, true}, {1, 2, false}, {3, 2, true}, {3, 2, false}};
    EXPECT_EQ(t.board.repaints, expected);
    EXPECT_EQ(t.platform.waits.size(), 6u);
    // The spade digs into the covered squares, not their new faces.
    ASSERT_EQ(t.board.spadeFaces.size(), 6u);
    for (const Cell& face : t.board.spadeFaces) EXPECT_EQ(face.Value, CellCovered);
}

TEST(RevealFlood, SpadeDigsIntoWhatTheClickedSquareShowed) {
    RevealGame t({"?*", ".."}, MouseButton::Left);
    RevealCell(t.game, 1, 1);
    ASSERT_EQ(t.board.spadeFaces.size(), 1u);
    EXPECT_EQ(t.board.spadeFaces[0].Value, CellQuestioned);
    EXPECT_EQ(t.state.Grid(1, 1).Value, 1);
}

TEST(RevealFlood, LargestFieldOpensWithoutDeepRecursion) {
    std::vector<std::string> field(kMaxFieldSide, std::string(kMaxFieldSide, '.'));
    field.back().back() = '*';
    RevealGame t(field);
    EXPECT_EQ(RevealCell(t.game, 1, 1), 0);
    int opened = 0, ones = 0;
    for (int r = 1; r <= kMaxFieldSide; ++r)
        for (int c = 1; c <= kMaxFieldSide; ++c) {
            const int value = t.state.Grid(c, r).Value;
            opened += value >= 0;
            ones += value == 1;
        }
    EXPECT_EQ(opened, kMaxFieldSide * kMaxFieldSide - 1);
    EXPECT_EQ(ones, 3);
    EXPECT_EQ(t.state.Grid(kMaxFieldSide, kMaxFieldSide).Value, CellCovered);
    EXPECT_EQ(t.PaintedFaces().size(), static_cast<std::size_t>(opened));
}

// ---------------------------------------------------------------------------
// Squares out of view

TEST(RevealView, SquaresOutOfViewOpenWithoutPaintOrPause) {
    TestGame t;
    t.board.fixedBoard = true;
    t.board.boardWidth = 2 * 24;
    t.board.boardHeight = 2 * 24 + 10;
    t.SetField({".....", ".....", ".....", "....."});
    ASSERT_EQ(t.state.VisibleColumns, 2);
    ASSERT_EQ(t.state.VisibleRows, 2);
    t.board.horizontal = 2;  // columns 3 and 4 in view, rows 1 and 2
    t.state.LastButton = MouseButton::Left;
    t.board.repaints.clear();

    RevealCell(t.game, 1, 1);
    const std::vector<Repaint> expected = {{3, 1, true},  {3, 1, false}, {4, 1, true},
                                           {4, 1, false}, {4, 2, true},  {4, 2, false},
                                           {3, 2, true},  {3, 2, false}};
    EXPECT_EQ(t.board.repaints, expected);
    EXPECT_EQ(t.platform.waits.size(), 4u);
    EXPECT_EQ(FieldPicture(t.state),
              (std::vector<std::string>{"00000", "00000", "00000", "00000"}));
}

// ---------------------------------------------------------------------------
// Stopping

TEST(RevealStop, SetAbortAtEntryChangesAndPaintsNothing) {
    RevealGame t({"...", ".*."}, MouseButton::Left);
    const CellGrid before = t.state.Grid;
    t.state.AbortReveal = 1;
    RevealCell(t.game, 1, 1);
    EXPECT_EQ(t.state.Grid, before);
    EXPECT_TRUE(t.board.repaints.empty());
    EXPECT_TRUE(t.platform.waits.empty());
}

// A stop request arriving during the pause of the n-th square: that square
// still gets its face, and nothing after it is opened, at any depth.
struct StopCase {
    int pausesBefore;  // pauses that pass before the stop arrives
    std::vector<std::string> after;
    friend void PrintTo(const StopCase& c, std::ostream* os) { *os << c.pausesBefore; }
};

class RevealStopDuringPause : public ::testing::TestWithParam<StopCase> {};

TEST_P(RevealStopDuringPause, StopsAfterThePaint) {
    const StopCase& c = GetParam();
    RevealGame t({"...", "...", "..."}, MouseButton::Left);
    for (int i = 0; i < c.pausesBefore; ++i) t.platform.duringWaits.push_back(nullptr);
    t.platform.duringWaits.push_back([&t] { t.state.AbortReveal = 1; });
    RevealCell(t.game, 2, 2);
    EXPECT_EQ(FieldPicture(t.state), c.after);
    EXPECT_EQ(t.platform.waits.size(), static_cast<std::size_t>(c.pausesBefore + 1));
    EXPECT_EQ(t.board.repaints.back().spade, false);
}

// The opening order is (2,2), (1,1), (2,1), (3,1), (3,2), (2,3), ...
INSTANTIATE_TEST_SUITE_P(, RevealStopDuringPause,
                         ::testing::Values(StopCase{0, {"...", ".0.", "..."}},
                                           StopCase{1, {"0..", ".0.", "..."}},
                                           StopCase{4, {"000", ".00", "..."}}),
                         [](const ::testing::TestParamInfo<StopCase>& p) {
                             return "After" + std::to_string(p.param.pausesBefore) + "Pauses";
                         });

TEST(RevealStop, ClickDuringPauseIsSkippedByTheSuspendedFlood) {
    RevealGame t({"...", "...", "..."}, MouseButton::Left);
    // During the first pause a right click flags (3,3) and a left click
    // opens (1,3) with its own (unpaused) reveal.
    t.platform.duringWaits.push_back([&t] {
        t.state.LastButton = MouseButton::Right;
        t.state.Grid(3, 3).Value = CellFlagged;
        t.state.AbortReveal = 0;
        RevealCell(t.game, 1, 3);
        t.state.AbortReveal = 0;
    });
    RevealCell(t.game, 2, 2);
    EXPECT_EQ(FieldPicture(t.state), (std::vector<std::string>{"000", "000", "00F"}));
    // After the nested click the rest paints without pauses.
    EXPECT_EQ(t.platform.waits.size(), 1u);
}

// A new field of another size started during a pause: the suspended reveal
// never touches it, even when the event also cleared AbortReveal again (a
// click on the new field, with or without a reveal of its own).
struct NewFieldCase {
    const char* name;
    bool clearAbort;
    bool nestedReveal;
    friend void PrintTo(const NewFieldCase& c, std::ostream* os) { *os << c.name; }
};

class RevealNewField : public ::testing::TestWithParam<NewFieldCase> {};

TEST_P(RevealNewField, SuspendedRevealLeavesIt) {
    const NewFieldCase& c = GetParam();
    RevealGame t({"...", "...", "..."}, MouseButton::Left);
    CellGrid afterEvent;
    std::size_t repaintsAfterEvent = 0;
    // The new field starts during the third pause.
    t.platform.duringWaits.push_back(nullptr);
    t.platform.duringWaits.push_back(nullptr);
    t.platform.duringWaits.push_back([&] {
        t.state.Columns = 5;
        t.state.Rows = 2;
        t.state.MineCount = 1;
        StartField(t.game, FieldSquares::Generate);
        if (c.clearAbort) t.state.AbortReveal = 0;
        if (c.nestedReveal) {
            t.state.LastButton = MouseButton::Right;
            RevealCell(t.game, 5, 2);
            t.state.AbortReveal = 0;
        }
        afterEvent = t.state.Grid;
        repaintsAfterEvent = t.board.repaints.size();
    });
    RevealCell(t.game, 2, 2);
    EXPECT_EQ(t.state.Grid, afterEvent);
    EXPECT_EQ(t.platform.waits.size(), 3u);
    // Only the face of the square that was pausing follows.
    ASSERT_EQ(t.board.repaints.size(), repaintsAfterEvent + 1);
    EXPECT_EQ(t.board.repaints.back(), (Repaint{2, 1, false}));
}

INSTANTIATE_TEST_SUITE_P(, RevealNewField,
                         ::testing::Values(NewFieldCase{"NewGame", false, false},
                                           NewFieldCase{"NewGameThenClick", true, false},
                                           NewFieldCase{"NewGameThenReveal", true, true}),
                         CaseName<NewFieldCase>);

}  // namespace
