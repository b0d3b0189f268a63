#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "Code/Field/Cell.h"
#include "Code/Field/CellGrid.h"
#include "Code/Rules/AscendingGame.h"
#include "Code/Rules/ExtendedMath.h"
#include "Code/Rules/FieldSize.h"
#include "Code/Rules/Moves.h"
#include "Code/Rules/StartField.h"
#include "tests/core/FieldPicture.h"
#include "tests/support/CaseName.h"
#include "tests/support/FakeBoardHost.h"
#include "tests/support/GridCounts.h"
#include "tests/support/TempFolder.h"

namespace {

using Repaint = FakeBoardHost::Repaint;
using Texts = std::vector<std::string>;

const char kSolved[] = " * * *  Gelöst !  * * *";
const char kWrongFlags[] = "Da stimmen die Fahnen nicht !";
const char kBonusUsed[] = "Der Minenbonus ist verbraucht !";

// A game on the given field, everything in view, logs cleared, and
// AbortReveal set as every field start leaves it.
struct MoveGame : TestGame {
    explicit MoveGame(const Texts& picture) {
        SetField(picture);
        state.AbortReveal = 1;
        board.repaints.clear();
    }

    // Releases the button over the middle of square (column, row).
    void Click(MouseButton button, int column, int row) {
        HandleBoardClick(game, button, (column - 1) * 24 + 12, (row - 1) * 24 + 12);
    }

    // The cues played, by name.
    Texts Cues() const {
        Texts names;
        for (const auto& sound : platform.sounds) {
            EXPECT_FALSE(sound.wait) << sound.path;
            std::string name = sound.path.substr(funky.SoundFolder.size());
            names.push_back(name.substr(0, name.size() - 4));
        }
        return names;
    }
};

// ---------------------------------------------------------------------------
// Each button on each kind of square

struct MoveCase {
    const char* name;
    Texts field;
    MouseButton button;
    Texts after;
    int flagsBefore, correctBefore;
    int flagsAfter, correctAfter;
    std::vector<Repaint> repaints;
    friend void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }
};

class ButtonOnSquare : public ::testing::TestWithParam<MoveCase> {};

// What each button does to the square and the counters. The square
// clicked is always (1, 1); (2, 1) and (4, 1) hold mines, so no
// case solves the field or has as many flags as mines.
TEST_P(ButtonOnSquare, SquareAndCounters) {
    const MoveCase& c = GetParam();
    MoveGame t(c.field);
    EXPECT_EQ(t.state.FlagCount, c.flagsBefore);
    EXPECT_EQ(t.state.CorrectFlagCount, c.correctBefore);
    t.Click(c.button, 1, 1);
    EXPECT_EQ(t.state.LastButton, c.button);
    EXPECT_EQ(FieldPicture(t.state), c.after);
    EXPECT_EQ(t.state.FlagCount, c.flagsAfter);
    EXPECT_EQ(t.state.CorrectFlagCount, c.correctAfter);
    EXPECT_EQ(t.board.repaints, c.repaints);
    EXPECT_EQ(t.Cues(), Texts{"highlite"});
    EXPECT_TRUE(t.platform.messages.empty());
    EXPECT_EQ(t.state.BonusState, Bonus::Available);
    if (FieldPicture(t.state) != c.field) {
        EXPECT_EQ(t.state.Grid(1, 1).Changed, 1);
    }
}

const std::vector<Repaint> kRevealed = {{1, 1, true}, {1, 1, false}};
const std::vector<Repaint> kRepainted = {{1, 1, false}};

INSTANTIATE_TEST_SUITE_P(
    , ButtonOnSquare,
    ::testing::Values(
        MoveCase{"LeftOnCovered", {".*.*"}, MouseButton::Left, {"1*.*"}, 0, 0, 0, 0, kRevealed},
        MoveCase{"LeftOnFlag", {"F*.*"}, MouseButton::Left, {"1*.*"}, 1, 0, 0, 0, kRevealed},
        MoveCase{
            "LeftOnQuestionMark", {"?*.*"}, MouseButton::Left, {"1*.*"}, 0, 0, 0, 0, kRevealed},
        MoveCase{"LeftOnOpened", {"1*.*"}, MouseButton::Left, {"1*.*"}, 0, 0, 0, 0, kRevealed},
        MoveCase{"LeftOnOpenedEmpty",
                 {"0.*.*"},
                 MouseButton::Left,
                 {"01*.*"},
                 0,
                 0,
                 0,
                 0,
                 {{1, 1, true}, {1, 1, false}, {2, 1, true}, {2, 1, false}}},
        MoveCase{"RightOnCovered", {".*.*"}, MouseButton::Right, {"F*.*"}, 0, 0, 1, 0, kRepainted},
        MoveCase{
            "RightOnCoveredMine", {"**.*"}, MouseButton::Right, {"X*.*"}, 0, 0, 1, 1, kRepainted},
        MoveCase{"RightOnFlag", {"F*.*"}, MouseButton::Right, {"?*.*"}, 1, 0, 0, 0, kRepainted},
        MoveCase{
            "RightOnFlaggedMine", {"X*.*"}, MouseButton::Right, {"Q*.*"}, 1, 1, 0, 0, kRepainted},
        MoveCase{
            "RightOnQuestionMark", {"?*.*"}, MouseButton::Right, {".*.*"}, 0, 0, 0, 0, kRepainted},
        MoveCase{"RightOnQuestionedMine",
                 {"Q*.*"},
                 MouseButton::Right,
                 {"**.*"},
                 0,
                 0,
                 0,
                 0,
                 kRepainted},
        MoveCase{"RightOnOpened", {"1*.*"}, MouseButton::Right, {"1*.*"}, 0, 0, 0, 0, {}},
        MoveCase{"MiddleOnCovered", {".*.*"}, MouseButton::Middle, {".*.*"}, 0, 0, 0, 0, {}},
        MoveCase{"MiddleOnFlag", {"F*.*"}, MouseButton::Middle, {"F*.*"}, 1, 0, 1, 0, {}},
        MoveCase{"OtherButtonOnCovered", {".*.*"}, MouseButton::Other, {".*.*"}, 0, 0, 0, 0, {}}),
    CaseName<MoveCase>);

// ---------------------------------------------------------------------------
// The mine bonus

struct BonusCase {
    const char* name;
    Texts field;
    Texts after;
    int flagsAfter, correctAfter;
    Texts cues;
    Texts messages;
    int solved;
    friend void PrintTo(const BonusCase& c, std::ostream* os) { *os << c.name; }
};

class MineBonus : public ::testing::TestWithParam<BonusCase> {};

// A left click on the mine at (1, 1) while the bonus is available.
TEST_P(MineBonus, FlagsTheHitMineInstead) {
    const BonusCase& c = GetParam();
    MoveGame t(c.field);
    // When the message shows, the mine is still shown and the icon still up.
    Texts seenAtMessage;
    t.platform.onMessage = [&](const std::string& text) {
        if (text != kBonusUsed) return;
        seenAtMessage = FieldPicture(t.state);
        EXPECT_EQ(t.state.BonusState, Bonus::Used);
        EXPECT_TRUE(t.board.bonusVisible);
        EXPECT_EQ(t.Cues(), (Texts{"highlite", "Einschlag"}));
    };
    t.Click(MouseButton::Left, 1, 1);
    EXPECT_EQ(seenAtMessage.at(0).at(0), 'M');
    EXPECT_EQ(FieldPicture(t.state), c.after);
    EXPECT_EQ(t.state.FlagCount, c.flagsAfter);
    EXPECT_EQ(t.state.CorrectFlagCount, c.correctAfter);
    EXPECT_EQ(t.state.BonusState, Bonus::Used);
    EXPECT_FALSE(t.board.bonusVisible);
    EXPECT_EQ(t.state.LastButton, MouseButton::Right);
    EXPECT_EQ(t.state.Grid(1, 1).Changed, 1);
    EXPECT_EQ(t.Cues(), c.cues);
    EXPECT_EQ(t.platform.messages, c.messages);
    EXPECT_EQ(t.state.Solved, c.solved);
    // The flag is painted at once, without the spade.
    EXPECT_EQ(t.board.repaints.back(), (Repaint{1, 1, false}));
}

INSTANTIATE_TEST_SUITE_P(, MineBonus,
                         ::testing::Values(BonusCase{"PlainMine",
                                                     {"*..*"},
                                                     {"X1.*"},
                                                     1,
                                                     1,
                                                     {"highlite", "Einschlag", "highlite"},
                                                     {kBonusUsed},
                                                     0},
                                           // The flag comes off for the reveal and goes back on.
                                           BonusCase{"FlaggedMine",
                                                     {"X..*"},
                                                     {"X1.*"},
                                                     1,
                                                     1,
                                                     {"highlite", "Einschlag", "highlite"},
                                                     {kBonusUsed},
                                                     0},
                                           // The bonus flag is the last one missing: solved in the
                                           // same click, and the click tests the outcome only once.
                                           BonusCase{
                                               "FlagSolves",
                                               {"*.", ".."},
                                               {"X1", "11"},
                                               1,
                                               1,
                                               {"highlite", "Einschlag", "highlite", "Hinweis"},
                                               {kBonusUsed, kSolved},
                                               1},
                                           // As many flags as mines, one of them wrong.
                                           BonusCase{"FlagMakesWrongFlags",
                                                     {"*.F*"},
                                                     {"X1F*"},
                                                     2,
                                                     1,
                                                     {"highlite", "Einschlag", "highlite"},
                                                     {kBonusUsed, kWrongFlags},
                                                     0}),
                         CaseName<BonusCase>);

// What a screen reader is given of a move's message: the box's text, with
// the square the bonus went on (which the screen shows beside the box), and
// without the stars of the solved field's message.
TEST(MessagesHeard, SayTheSquareOfTheBonusAndLeaveTheStarsOut) {
    const struct {
        const char* name;
        Texts field;
        MouseButton button;
        int column, row;
        Texts shown, heard;
    } cases[] = {
        {"bonus",
         {"*...", "..*."},
         MouseButton::Left,
         3,
         2,
         {kBonusUsed},
         {"Der Minenbonus ist verbraucht ! Mine in Zeile 2, Spalte 3"}},
        {"solved", {"*."}, MouseButton::Right, 1, 1, {kSolved}, {"Gelöst !"}},
        {"wrong flags", {"*."}, MouseButton::Right, 2, 1, {kWrongFlags}, {kWrongFlags}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MoveGame t(c.field);
        t.Click(c.button, c.column, c.row);
        EXPECT_EQ(t.platform.messages, c.shown);
        EXPECT_EQ(t.platform.heardMessages, c.heard);
    }
}

TEST(MessagesHeard, TheNextLevelIsHeardWithoutTheStars) {
    EXPECT_EQ(
        Undecorated(NextLevelMessage(3, 1, 1)),
        "Gelöst !\r\nNun müssen auf 3 x 1 Felder,\r\n1 Minen gefunden werden !\r\nViel Glück !");
    EXPECT_EQ(Undecorated("* * *\r\n  Gelöst !  "), "Gelöst !");
    EXPECT_EQ(Undecorated("Nur Zahlen !"), "Nur Zahlen !");
}

// ---------------------------------------------------------------------------
// The loss

struct LossCase {
    const char* name;
    Bonus bonusBefore;
    Texts field;
    Texts after;
    Texts messages;
    friend void PrintTo(const LossCase& c, std::ostream* os) { *os << c.name; }
};

class Loss : public ::testing::TestWithParam<LossCase> {};

// A left click on the mine at (1, 1) with the bonus gone shows the mines
// and takes the wrong flags away.
TEST_P(Loss, ShowsTheMines) {
    const LossCase& c = GetParam();
    MoveGame t(c.field);
    t.state.BonusState = c.bonusBefore;
    const int flags = t.state.FlagCount, correct = t.state.CorrectFlagCount;
    t.Click(MouseButton::Left, 1, 1);
    EXPECT_EQ(FieldPicture(t.state), c.after);
    EXPECT_EQ(t.state.BonusState, Bonus::GameLost);
    EXPECT_EQ(t.state.FlagCount, flags);
    EXPECT_EQ(t.state.CorrectFlagCount, correct);
    EXPECT_EQ(t.Cues(), (Texts{"highlite", "Einschlag"}));
    EXPECT_EQ(t.platform.messages, c.messages);
    EXPECT_EQ(t.board.repaints.back(), Repaint{});
    for (int r = 1; r <= t.state.Rows; ++r)
        for (int col = 1; col <= t.state.Columns; ++col)
            if (c.field[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(col - 1)] !=
                c.after[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(col - 1)])
            {
                EXPECT_EQ(t.state.Grid(col, r).Changed, 1) << col << "," << r;
            }
}

INSTANTIATE_TEST_SUITE_P(
    , Loss,
    ::testing::Values(
        // Unflagged and question-marked mines show, flagged mines keep their
        // flag, the wrong flag goes, the question mark on a safe square stays.
        LossCase{"BonusUsed", Bonus::Used, {"*XF.", "Q?.*"}, {"MX..", "M?.M"}, {}},
        LossCase{"AlreadyLost", Bonus::GameLost, {"*XF.", "Q?.*"}, {"MX..", "M?.M"}, {}},
        // The removed wrong flag still counts: two flags, two mines.
        LossCase{
            "FlagsStillCountTheWrongOne", Bonus::Used, {"*F", "X."}, {"M.", "X."}, {kWrongFlags}}),
    CaseName<LossCase>);

// ---------------------------------------------------------------------------
// Outcome

struct OutcomeCase {
    const char* name;
    Texts field;
    MouseButton button;
    int column, row;
    Texts cues;
    Texts messages;
    int solved;
    friend void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }
};

class Outcome : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(Outcome, FollowsTheCounters) {
    const OutcomeCase& c = GetParam();
    MoveGame t(c.field);
    t.Click(c.button, c.column, c.row);
    EXPECT_EQ(t.Cues(), c.cues);
    EXPECT_EQ(t.platform.messages, c.messages);
    EXPECT_EQ(t.state.Solved, c.solved);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, Outcome,
    ::testing::Values(
        OutcomeCase{"LastFlagSolves",
                    {"X.*"},
                    MouseButton::Right,
                    3,
                    1,
                    {"highlite", "Hinweis"},
                    {kSolved},
                    1},
        OutcomeCase{
            "FlagOnSafeSquare", {"X.*"}, MouseButton::Right, 2, 1, {"highlite"}, {kWrongFlags}, 0},
        OutcomeCase{"MiddleOnSolvedField",
                    {"X1"},
                    MouseButton::Middle,
                    2,
                    1,
                    {"highlite", "Hinweis"},
                    {kSolved},
                    1},
        OutcomeCase{"RightOnOpenedOnlyTests",
                    {"X1"},
                    MouseButton::Right,
                    2,
                    1,
                    {"highlite", "Hinweis"},
                    {kSolved},
                    1},
        // No mine at all: opening a square solves at once.
        OutcomeCase{"FieldWithoutMines",
                    {".."},
                    MouseButton::Left,
                    1,
                    1,
                    {"highlite", "Hinweis"},
                    {kSolved},
                    1},
        OutcomeCase{"NothingYet", {".*"}, MouseButton::Left, 1, 1, {"highlite"}, {}, 0}),
    CaseName<OutcomeCase>);

// A menu change during the click's reveal stops the flood; the request
// ends with the click, and the click still tests the outcome.
TEST(StopRequest, EndsWithTheClick) {
    MoveGame t({"...", "...", "F.*"});
    t.platform.duringWaits.push_back([&t] { t.state.AbortReveal = 1; });
    t.Click(MouseButton::Left, 1, 1);
    EXPECT_EQ(FieldPicture(t.state), (Texts{"0..", "...", "F.*"}));
    EXPECT_EQ(t.state.AbortReveal, 0);
    EXPECT_EQ(t.platform.messages, Texts{kWrongFlags});
}

// A right click during the pause of a left click's flood runs whole inside
// it; the left click then goes on with the counters as they are.
TEST(NestedClick, RunsWholeInsideTheFirst) {
    MoveGame t({"...", "...", "..*"});
    t.platform.duringWaits.push_back([&t] { t.Click(MouseButton::Right, 3, 3); });
    t.Click(MouseButton::Left, 1, 1);
    EXPECT_EQ(FieldPicture(t.state), (Texts{"000", "011", "01X"}));
    EXPECT_EQ(t.Cues(), (Texts{"highlite", "highlite", "Hinweis", "Hinweis"}));
    EXPECT_EQ(t.platform.messages, (Texts{kSolved, kSolved}));
    // The rest of the flood paints without pauses.
    EXPECT_EQ(t.platform.waits.size(), 1u);
}

// ---------------------------------------------------------------------------
// Mapping the release to a square

struct PlaceCase {
    const char* name;
    int horizontal, vertical;  // scroll positions
    int x, y;
    int column, row;  // 0: outside the view
    friend void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }
};

class ReleasePlace : public ::testing::TestWithParam<PlaceCase> {};

// A 6 x 5 field with a view of 3 x 2 squares; a right click flags the
// square it lands on.
TEST_P(ReleasePlace, MapsToTheSquareOrBeeps) {
    const PlaceCase& c = GetParam();
    TestGame t;
    t.board.fixedBoard = true;
    t.board.boardWidth = 3 * 24 + 5;
    t.board.boardHeight = 2 * 24 + 5;
    t.SetField({"......", "......", "......", "......", ".....*"});
    t.board.horizontal = c.horizontal;
    t.board.vertical = c.vertical;
    t.state.LastButton = MouseButton::Left;
    const CellGrid before = t.state.Grid;
    HandleBoardClick(t.game, MouseButton::Right, c.x, c.y);
    EXPECT_EQ(t.state.LastButton, MouseButton::Right);
    if (c.column == 0) {
        EXPECT_EQ(t.platform.beeps, 1);
        EXPECT_TRUE(t.platform.sounds.empty());
        EXPECT_TRUE(t.platform.messages.empty());
        EXPECT_EQ(t.state.Grid, before);
        EXPECT_EQ(t.state.FlagCount, 0);
    } else {
        EXPECT_EQ(t.platform.beeps, 0);
        EXPECT_EQ(t.state.Grid(c.column, c.row).Value, CellFlagged);
        EXPECT_EQ(t.state.FlagCount, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(, ReleasePlace,
                         ::testing::Values(PlaceCase{"TopLeft", 0, 0, 0, 0, 1, 1},
                                           PlaceCase{"LastInView", 0, 0, 71, 47, 3, 2},
                                           PlaceCase{"RightOfTheView", 0, 0, 72, 10, 0, 0},
                                           PlaceCase{"BelowTheView", 0, 0, 10, 48, 0, 0},
                                           // Truncation toward zero: up to 23 pixels off the board
                                           // still lands on the first square in view.
                                           PlaceCase{"JustLeftOfTheBoard", 0, 0, -23, -23, 1, 1},
                                           PlaceCase{"FarLeftOfTheBoard", 0, 0, -24, 5, 0, 0},
                                           PlaceCase{"Scrolled", 2, 3, 0, 30, 3, 5},
                                           PlaceCase{"ScrolledJustLeft", 2, 3, -10, 0, 3, 4},
                                           PlaceCase{"ScrolledFarLeft", 2, 3, -30, 0, 0, 0}),
                         CaseName<PlaceCase>);

// ---------------------------------------------------------------------------
// The ascending game

TEST(RankIndex, FollowsTheDensityInExtendedPrecision) {
    // d = 0 .. 20 with more than three mines; 15 gives 4.5, which goes to 4;
    // 19 and 20 (5.7 and 6.0) keep the last title.
    const int expected[21] = {0, 0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5};
    for (int d = 0; d <= 20; ++d) {
        EXPECT_EQ(RankIndex(d, 4), expected[d]) << "d = " << d;
        EXPECT_EQ(RankIndex(d, 3), 0) << "three mines, d = " << d;
    }
}

// The game file for a state, written out by hand: eight header lines, then
// Value, Changed, Mine of each square, row after row, each line ending in
// CR LF.
std::string ExpectedGameFile(const GameState& s) {
    std::string text;
    for (long long v :
         {static_cast<long long>(s.Columns), static_cast<long long>(s.Rows),
          static_cast<long long>(s.MineCount), static_cast<long long>(s.GameMode),
          static_cast<long long>(s.FlagCount), static_cast<long long>(s.CorrectFlagCount),
          static_cast<long long>(s.BonusState), static_cast<long long>(s.Solved)})
        text += std::to_string(v) + "\r\n";
    for (int r = 1; r <= s.Rows; ++r)
        for (int c = 1; c <= s.Columns; ++c) {
            const Cell& cell = s.Grid(c, r);
            text += std::to_string(cell.Value) + "\r\n" + std::to_string(cell.Changed) + "\r\n" +
                    std::to_string(cell.Mine) + "\r\n";
        }
    return text;
}

// The first level as the command "Steigend" leaves it.
void StartFirstLevel(TestGame& t) {
    t.state.GameMode = PlayMode::Ascending;
    t.state.Columns = 1;
    t.state.Rows = 1;
    t.state.MineCount = 0;
    StartField(t.game, FieldSquares::Generate);
    t.state.LevelTitle = "Level: Schimpanse";
}

class FirstLevel : public ::testing::TestWithParam<MouseButton> {};

// The first level (1 x 1, no mine) solved by a left or a middle click.
TEST_P(FirstLevel, LeadsToTheNextLevelAndSavesIt) {
    TempFolder folder;
    TestGame t;
    t.funky.SaveFolder = folder.Folder();
    StartFirstLevel(t);
    t.funky.random.Seed(20240601);
    const auto field = t.state.FieldNumber;

    HandleBoardClick(t.game, GetParam(), 5, 5);

    const GameState& s = t.state;
    // 2 x 1, 3 x 1, 1 x 2 or 1 x 3, each with one mine and the first title.
    EXPECT_EQ(std::min(s.Columns, s.Rows), 1);
    EXPECT_GE(std::max(s.Columns, s.Rows), 2);
    EXPECT_LE(std::max(s.Columns, s.Rows), 3);
    EXPECT_EQ(s.MineCount, 1);
    EXPECT_EQ(s.LevelTitle, "Schimpanse");
    EXPECT_EQ(s.Solved, 1);
    EXPECT_EQ(s.GameMode, PlayMode::Ascending);
    EXPECT_EQ(s.FlagCount, 0);
    EXPECT_EQ(s.CorrectFlagCount, 0);
    EXPECT_EQ(s.BonusState, Bonus::Available);
    EXPECT_EQ(s.AbortReveal, 1);
    EXPECT_GT(s.FieldNumber, field);
    EXPECT_EQ(CoveredSquares(s.Grid), s.Columns * s.Rows);
    EXPECT_EQ(MinedSquares(s.Grid), 1);

    EXPECT_EQ(
        t.platform.messages,
        Texts{" * * *  Gelöst !  * * *\r\nNun müssen auf " + std::to_string(s.Columns) + " x " +
              std::to_string(s.Rows) + " Felder,\r\n1 Minen gefunden werden !\r\nViel Glück !"});
    EXPECT_TRUE(t.platform.errors.empty());
    EXPECT_EQ(ReadBytes(folder.Folder() + "Save.dat"), ExpectedGameFile(s));
}

INSTANTIATE_TEST_SUITE_P(Clicks, FirstLevel,
                         ::testing::Values(MouseButton::Left, MouseButton::Middle),
                         [](const ::testing::TestParamInfo<MouseButton>& p) {
                             return p.param == MouseButton::Left ? "Left" : "Middle";
                         });

// The game file of the first level grown to 2 x 1 with its mine under
// column 2, byte for byte.
TEST(FirstLevel, SavesTheTwoByOneField) {
    const std::string expected =
        "2\r\n1\r\n1\r\n1\r\n0\r\n0\r\n0\r\n1\r\n-127\r\n1\r\n0\r\n-127\r\n1\r\n1\r\n";
    ASSERT_EQ(expected.size(), 48u);
    TempFolder folder;
    bool found = false;
    // Seeds until the level lands on that field; about one in eight does.
    for (std::uint64_t seed = 1; seed <= 100 && !found; ++seed) {
        TestGame t;
        t.funky.SaveFolder = folder.Folder();
        StartFirstLevel(t);
        t.funky.random.Seed(seed);
        HandleBoardClick(t.game, MouseButton::Left, 5, 5);
        if (t.state.Columns != 2 || t.state.Rows != 1 || t.state.Grid(2, 1).Mine != 1) continue;
        found = true;
        EXPECT_EQ(ReadBytes(folder.Folder() + "Save.dat"), expected) << "seed " << seed;
        EXPECT_EQ(t.platform.messages,
                  Texts{" * * *  Gelöst !  * * *\r\nNun müssen auf 2 x 1 Felder,\r\n"
                        "1 Minen gefunden werden !\r\nViel Glück !"});
    }
    EXPECT_TRUE(found);
}

TEST(FirstLevel, RightClickFlagsTheSafeSquareInstead) {
    TempFolder folder;
    TestGame t;
    t.funky.SaveFolder = folder.Folder();
    StartFirstLevel(t);
    HandleBoardClick(t.game, MouseButton::Right, 5, 5);
    EXPECT_EQ(t.state.FlagCount, 1);
    EXPECT_EQ(t.state.CorrectFlagCount, 0);
    EXPECT_EQ(t.state.Columns * t.state.Rows, 1);
    EXPECT_EQ(t.state.Solved, 0);
    EXPECT_TRUE(t.platform.messages.empty());
    // Flag to question mark: no flags left, solved.
    HandleBoardClick(t.game, MouseButton::Right, 5, 5);
    EXPECT_EQ(t.state.Solved, 1);
    EXPECT_GE(t.state.Columns * t.state.Rows, 2);
    EXPECT_EQ(t.platform.messages.size(), 1u);
}

// The next level's draws come in a fixed order: direction, growth, density,
// then the new field's mines.
TEST(NextLevel, DrawsInOrder) {
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        TempFolder folder;
        TestGame t;
        t.funky.SaveFolder = folder.Folder();
        t.state.GameMode = PlayMode::Ascending;
        t.state.Columns = 10;
        t.state.Rows = 10;
        t.state.Density = 7;
        t.funky.random.Seed(seed);
        RandomSource draws(0);
        draws = t.funky.random;

        StartNextLevel(t.game);

        int columns = 10, rows = 10;
        const bool wider = 1 + draws.Below(2) == 1;
        (wider ? columns : rows) += 1 + draws.Below(2);
        const int d = 1 + draws.Below(20);
        const int mines = ClampMineCount(MinesForDensity(columns * rows, d), columns * rows);
        SCOPED_TRACE("seed " + std::to_string(seed));
        ASSERT_EQ(t.state.Columns, columns);
        ASSERT_EQ(t.state.Rows, rows);
        EXPECT_EQ(t.state.MineCount, mines);
        EXPECT_EQ(t.state.LevelTitle, RankTitles[static_cast<std::size_t>(RankIndex(d, mines))]);
        const int firstColumn = 1 + draws.Below(columns), firstRow = 1 + draws.Below(rows);
        EXPECT_EQ(t.state.Grid(firstColumn, firstRow).Mine, 1);
        EXPECT_EQ(t.state.Density, 7);
    }
}

// The title a level earns, as the player reads it in the caption, by the
// level's density; a field of three mines or fewer is always for beginners.
TEST(NextLevel, EarnsTheTitleOfItsDensity) {
    const char* const byDensity[21] = {"",  // d is drawn from 1 to 20
                                       "Schimpanse",
                                       "Anfänger",
                                       "Anfänger",
                                       "Anfänger",
                                       "Fortgeschittener",
                                       "Fortgeschittener",
                                       "Fortgeschittener",
                                       "Fortgeschittener",
                                       "Alter Hase",
                                       "Alter Hase",
                                       "Alter Hase",
                                       "Semi Profi",
                                       "Semi Profi",
                                       "Semi Profi",
                                       "Semi Profi",
                                       "Profi",
                                       "Profi",
                                       "Profi",
                                       "Profi",
                                       "Profi"};
    TempFolder folder;
    std::vector<bool> seen(21, false);
    bool fewMinesSeenDense = false;
    for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
        for (const int startColumns : {30, 2}) {
            TestGame t;
            t.funky.DataFolder = folder.Folder();
            t.state.GameMode = PlayMode::Ascending;
            t.state.Columns = startColumns;
            t.state.Rows = startColumns == 30 ? 30 : 1;
            t.funky.random.Seed(seed);
            RandomSource draws(0);
            draws = t.funky.random;
            StartNextLevel(t.game);
            draws.Below(2);
            draws.Below(2);
            const int d = 1 + draws.Below(20);
            SCOPED_TRACE("seed " + std::to_string(seed) + ", d = " + std::to_string(d));
            if (t.state.MineCount > 3) {
                EXPECT_EQ(t.state.LevelTitle, byDensity[d]);
                seen[static_cast<std::size_t>(d)] = true;
            } else {
                EXPECT_EQ(t.state.LevelTitle, "Schimpanse");
                fewMinesSeenDense |= d >= 16;
            }
        }
        if (fewMinesSeenDense &&
            std::all_of(seen.begin() + 1, seen.end(), [](bool b) { return b; }))
            break;
    }
    for (int d = 1; d <= 20; ++d)
        EXPECT_TRUE(seen[static_cast<std::size_t>(d)]) << "no level at d = " << d;
    EXPECT_TRUE(fewMinesSeenDense);
}

TEST(NextLevel, StopsGrowingAt250) {
    TempFolder folder;
    TestGame t;
    t.funky.SaveFolder = folder.Folder();
    t.state.GameMode = PlayMode::Ascending;
    bool grewColumns = false, grewRows = false;
    for (std::uint64_t seed = 1; seed <= 12 && !(grewColumns && grewRows); ++seed) {
        t.state.Columns = 249;
        t.state.Rows = 249;
        t.funky.random.Seed(seed);
        StartNextLevel(t.game);
        ASSERT_TRUE((t.state.Columns == 250) != (t.state.Rows == 250));
        ASSERT_EQ(std::min(t.state.Columns, t.state.Rows), 249);
        grewColumns |= t.state.Columns == 250;
        grewRows |= t.state.Rows == 250;
    }
    EXPECT_TRUE(grewColumns && grewRows);

    t.state.Columns = 250;
    t.state.Rows = 250;
    StartNextLevel(t.game);
    EXPECT_EQ(t.state.Columns, 250);
    EXPECT_EQ(t.state.Rows, 250);
    EXPECT_GE(t.state.MineCount, 625);  // at least 1 %
}

TEST(NextLevel, FailedSaveIsReportedAndTheLevelStays) {
    TestGame t;
    t.funky.SaveFolder = "/nonexistent-trabolin-folder/daten/";
    StartFirstLevel(t);
    HandleBoardClick(t.game, MouseButton::Left, 5, 5);
    EXPECT_GT(t.state.Columns * t.state.Rows, 1);
    EXPECT_EQ(t.platform.messages.size(), 1u);
    ASSERT_EQ(t.platform.errors.size(), 1u);
    EXPECT_NE(t.platform.errors[0].find("Save.dat"), std::string::npos) << t.platform.errors[0];
    EXPECT_FALSE(std::filesystem::exists("/nonexistent-trabolin-folder"));
}

// ---------------------------------------------------------------------------
// A field started while the click's reveal pauses

struct NewFieldCase {
    const char* name;
    bool nestedClick;  // the event also clicks the new field
    Texts cues;
    Texts messages;
    friend void PrintTo(const NewFieldCase& c, std::ostream* os) { *os << c.name; }
};

class NewFieldDuringReveal : public ::testing::TestWithParam<NewFieldCase> {};

// The click hits the mine in the middle of an empty 3 x 3 field; its flood
// pauses, and during the first pause a 1 x 1 field without mines starts
// (which the counters alone would call solved). The first click then ends
// without bonus, loss or outcome test on the new field.
TEST_P(NewFieldDuringReveal, ClickLeavesItAlone) {
    const NewFieldCase& c = GetParam();
    MoveGame t({"...", ".*.", "..."});
    CellGrid newField;
    t.platform.duringWaits.push_back([&] {
        t.state.Columns = 1;
        t.state.Rows = 1;
        t.state.MineCount = 0;
        StartField(t.game, FieldSquares::Generate);
        if (c.nestedClick) t.Click(MouseButton::Left, 1, 1);
        newField = t.state.Grid;
    });
    t.Click(MouseButton::Left, 2, 2);
    EXPECT_EQ(t.state.Grid, newField);
    EXPECT_EQ(t.state.BonusState, Bonus::Available);
    EXPECT_TRUE(t.board.bonusVisible);
    EXPECT_EQ(t.state.FlagCount, 0);
    EXPECT_EQ(t.Cues(), c.cues);
    EXPECT_EQ(t.platform.messages, c.messages);
}

INSTANTIATE_TEST_SUITE_P(, NewFieldDuringReveal,
                         ::testing::Values(NewFieldCase{"NewGame", false, {"highlite"}, {}},
                                           NewFieldCase{"NewGameThenClick",
                                                        true,
                                                        {"highlite", "highlite", "Hinweis"},
                                                        {kSolved}}),
                         CaseName<NewFieldCase>);

}  // namespace
