/*
 * Tests writing and reading the game file, mostly through TransferGame, with real files in a
 * temporary folder. A small example text and the record it stands for are the shared yardstick:
 * saves must produce that text, and loads of altered copies must yield that record or a stated
 * variation of it. Most tests first put a quite different game into memory, so that a value
 * wrongly kept or wrongly overwritten shows up. Failures are checked from both sides: the
 * FileError with its message, and the untouched game, window, old file or folder. Two tables of
 * cases cover what the reader forgives and what it refuses.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <map>

#include "Code/Field/Cell.h"
#include "Code/Files/FileError.h"
#include "Code/Files/GameFile.h"
#include "Code/Rules/FieldSize.h"
#include "Code/Rules/Moves.h"
#include "Code/Rules/StartField.h"
#include "tests/support/CaseName.h"
#include "tests/support/FakeBoardHost.h"
#include "tests/support/TempFolder.h"

#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace {

// The file an ascending game writes when its first level is solved and the
// next field has grown to 2 x 1 with its mine under column 2.
const std::string kAscendingExample =
    "2\r\n1\r\n1\r\n1\r\n0\r\n0\r\n0\r\n1\r\n"
    "-127\r\n1\r\n0\r\n"
    "-127\r\n1\r\n1\r\n";

// The example with some of its lines (counted from 1) replaced.
std::string ExampleWith(const std::map<int, std::string>& replaced) {
    // Works only because the example ends with "\r\n": every find then hits, and end + 2 is the
    // start of the next line or the size of the text. Line numbers refer to the unchanged example.
    // A replacement may itself hold line ends, so {3, "\r\n\r\n1"} pushes the later lines down by
    // two in the result, while the keys for those lines stay the same.
    std::string text;
    std::size_t start = 0;
    for (int line = 1; start < kAscendingExample.size(); ++line) {
        const std::size_t end = kAscendingExample.find("\r\n", start);
        const auto found = replaced.find(line);
        text +=
            found != replaced.end() ? found->second : kAscendingExample.substr(start, end - start);
        text += "\r\n";
        start = end + 2;
    }
    return text;
}

GameFileContents ExampleRecord() {
    GameFileContents r;
    r.Columns = 2;
    r.Rows = 1;
    r.MineCount = 1;
    r.GameMode = PlayMode::Ascending;
    r.Solved = 1;
    r.Grid.Resize(2, 1);
    r.Grid(1, 1) = Cell{CellCovered, 1, 0};
    r.Grid(2, 1) = Cell{CellCovered, 1, 1};
    return r;
}

// The conversion drops whatever a file record does not hold, such as LevelTitle, so comparing two
// results checks just the part that a load replaces. Use SameGame where nothing at all may have
// changed.
GameFileContents RecordOf(const GameState& s) { return s; }

// Every field of the game record, the ones the file leaves alone included.
::testing::AssertionResult SameGame(const GameState& a, const GameState& b) {
    // Collects the names of all differing fields instead of stopping at the first. The list is
    // kept by hand: a field added to the game state goes unchecked by the tests that change
    // nothing until it has a line here.
    std::string differ;
// #field turns the argument into text, so a difference in Rows adds " Rows" to the failure
// message.
#define TRABOLIN_SAME(field) \
    if (!(a.field == b.field)) differ += " " #field
    TRABOLIN_SAME(Columns);
    TRABOLIN_SAME(Rows);
    TRABOLIN_SAME(MineCount);
    TRABOLIN_SAME(FlagCount);
    TRABOLIN_SAME(CorrectFlagCount);
    TRABOLIN_SAME(BonusState);
    TRABOLIN_SAME(GameMode);
    TRABOLIN_SAME(Solved);
    TRABOLIN_SAME(AbortReveal);
    TRABOLIN_SAME(CellSize);
    TRABOLIN_SAME(RevealPause);
    TRABOLIN_SAME(VisibleColumns);
    TRABOLIN_SAME(ViewColumns);
    TRABOLIN_SAME(VisibleRows);
    TRABOLIN_SAME(ViewRows);
    TRABOLIN_SAME(Density);
    TRABOLIN_SAME(LastButton);
    TRABOLIN_SAME(Grid);
    TRABOLIN_SAME(LevelTitle);
    TRABOLIN_SAME(FieldNumber);
#undef TRABOLIN_SAME
    if (differ.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the games differ in" << differ;
}

// A game in play that no fixture here resembles: 4 x 2, a flag on a mine,
// a flag on a safe square, a question mark, opened counts.
void SetGameInPlay(TestGame& t) {
    // One string per row. X is the flag on a mine, F the flag on a safe square, * a covered mine
    // and ? the question mark. The size, mode, bonus state and solved value all differ from the
    // example's, so loading the example has to change each of them.
    t.SetField({"X?*1", "F.27"});
    t.state.BonusState = Bonus::Used;
    t.state.GameMode = PlayMode::Single;
    t.state.Solved = 0;
    t.state.LevelTitle = "Level: Anfänger";
    t.state.Density = 17;
    t.state.LastButton = MouseButton::Right;
}

// Pairs both measures so that one comparison covers the window. The defaulted == also supplies the
// != that EXPECT_NE needs.
struct WindowSize {
    int width, height;
    friend bool operator==(const WindowSize&, const WindowSize&) = default;
};
WindowSize SizeOf(const TestGame& t) { return {t.board.window.width, t.board.window.height}; }

// ---- Writing --------------------------------------------------------------

TEST(GameFileSave, WritesTheAscendingExampleByteForByte) {
    TempFolder folder;
    TestGame t;
    // Puts the record straight into the game, so this test of the writer does not depend on
    // reading a file first.
    TakeOverGameFile(t.state, ExampleRecord());
    TransferGame(t.game, Transfer::Save, folder.File("Save.dat"));
    const std::string written = ReadBytes(folder.File("Save.dat"));
    // The eight header lines take 3 bytes each, 24 in all. Each square takes 6 + 3 + 3 = 12 bytes,
    // so two squares bring the file to 48.
    EXPECT_EQ(written.size(), 48u);
    EXPECT_EQ(written, kAscendingExample);
}

TEST(GameFileSave, LeavesMemoryAloneAndNoTemporaryFile) {
    TempFolder folder;
    TestGame t;
    SetGameInPlay(t);
    const GameState before = t.state;
    TransferGame(t.game, Transfer::Save, folder.File("Save.dat"));
    EXPECT_TRUE(SameGame(t.state, before));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"Save.dat"});
}

TEST(GameFileSave, ReplacesALongerOldFileWhole) {
    TempFolder folder;
    const std::string path = folder.File("Save.dat");
    // Far longer than the 48 bytes to be written. Writing over the start without cutting the rest
    // would leave a tail of sevens behind the new text.
    WriteBytes(path, std::string(5000, '7'));
    TestGame t;
    TakeOverGameFile(t.state, ExampleRecord());
    TransferGame(t.game, Transfer::Save, path);
    EXPECT_EQ(ReadBytes(path), kAscendingExample);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"Save.dat"});
}

// Renaming would replace a read-only file; the save refuses instead. The
// permission bits are looked at, so this holds for root as well.
TEST(GameFileSave, LeavesAReadOnlyFileAsItWas) {
    TempFolder folder;
    const std::string path = folder.File("Save.dat");
    WriteBytes(path, "alt\r\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    TestGame t;
    SetGameInPlay(t);
    try {
        TransferGame(t.game, Transfer::Save, path);
        // FAIL returns from the test without throwing a FileError, so the handler below cannot
        // mistake a missing refusal for the expected one.
        FAIL() << "a read-only file was replaced";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Die Datei " + FileError::Quoted(path) +
                                             " kann nicht geschrieben werden: Zugriff verweigert.");
    }
    // Gives the owner all rights back only after the save has been tried. Windows does not delete
    // a file that is still read-only.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    EXPECT_EQ(ReadBytes(path), "alt\r\n");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"Save.dat"});
}

TEST(GameFileSave, FailsWhereAFolderStandsAndLeavesItAlone) {
    TempFolder folder;
    const std::string path = folder.File("Save.dat");
    std::filesystem::create_directory(path);
    // Something inside the folder makes a loss visible: a save that removed the folder and made a
    // new one would pass the is_directory check but not the check of this file.
    WriteBytes(folder.File("Save.dat/inside.txt"), "x");
    TestGame t;
    SetGameInPlay(t);
    EXPECT_THROW(TransferGame(t.game, Transfer::Save, path), FileError);
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(ReadBytes(folder.File("Save.dat/inside.txt")), "x");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"Save.dat"});
}

TEST(GameFileSave, FailsForAMissingFolderAndCreatesNothing) {
    TempFolder folder;
    // The folder "daten" is never created, so the empty list of names below also proves that the
    // save did not create it on the way.
    const std::string path = folder.File("daten/Save.dat");
    TestGame t;
    SetGameInPlay(t);
    try {
        TransferGame(t.game, Transfer::Save, path);
        FAIL() << "saved into a missing folder";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Der Ordner von " + FileError::Quoted(path) + " existiert nicht.");
        EXPECT_EQ(e.Path(), path);
    }
    EXPECT_TRUE(folder.Names().empty());
}

// Sizes that disagree with the grid would make the writer walk past it.
TEST(GameFileSave, RefusesSizesThatDisagreeWithTheGrid) {
    TempFolder folder;
    TestGame t;
    SetGameInPlay(t);
    // The grid keeps its 4 columns while the count now says 5, so the two disagree by one column
    // in each row.
    t.state.Columns = 5;
    EXPECT_THROW(TransferGame(t.game, Transfer::Save, folder.File("Save.dat")), FileError);
    EXPECT_TRUE(folder.Names().empty());
}

#ifndef _WIN32
// A write that fails half way (here the process may write no more than 100
// bytes into a file, as on a full disk) leaves the old file and no
// temporary file behind.
TEST(GameFileSave, AFailedWriteKeepsTheOldFileOnly) {
    TempFolder folder;
    const std::string path = folder.File("Save.dat");
    WriteBytes(path, kAscendingExample);
    TestGame t;
    // A field of 15 x 10 has 150 squares with three lines each, which is far more than the 100
    // bytes allowed below. The old file, at 48 bytes, is written before the limit applies and fits
    // under it anyway.
    ChooseFieldSize(t.game, -15, -10, 8);
    StartField(t.game, FieldSquares::Generate);

    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit limited = before;
    // Lowers only the soft limit. The hard limit stays as it was, so the process may raise the
    // soft one again afterwards without special rights.
    limited.rlim_cur = 100;
    // Going past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write fail with an error code that the save can turn into a FileError.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    // The message is kept for later instead of being checked in the handler, so that the limit is
    // lifted before any check runs. If the save throws nothing, the text stays empty and the
    // comparison below fails.
    std::string message;
    try {
        TransferGame(t.game, Transfer::Save, path);
    } catch (const FileError& e) {
        message = e.what();
    }
    // The limit and the signal handler belong to the whole process. Left in place they would also
    // hit the tests that run later and the files that those write.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(message, "Die Datei " + FileError::Quoted(path) +
                           " kann nicht geschrieben werden: Datei zu groß.");
    EXPECT_EQ(ReadBytes(path), kAscendingExample);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"Save.dat"});
}
#endif

// ---- Reading --------------------------------------------------------------

TEST(GameFileLoad, TakesTheExampleOverAndStartsTheField) {
    TempFolder folder;
    WriteBytes(folder.File("Save.dat"), kAscendingExample);
    TestGame t;
    SetGameInPlay(t);
    const GameState before = t.state;
    const WindowSize smallWindow = SizeOf(t);
    TransferGame(t.game, Transfer::Load, folder.File("Save.dat"));

    EXPECT_EQ(RecordOf(t.state), ExampleRecord());
    // What the file does not hold stays.
    EXPECT_EQ(t.state.LevelTitle, before.LevelTitle);
    EXPECT_EQ(t.state.Density, before.Density);
    EXPECT_EQ(t.state.CellSize, before.CellSize);
    EXPECT_EQ(t.state.LastButton, before.LastButton);
    // The field was started: the window fits 2 x 1 now, a reveal stops.
    EXPECT_NE(SizeOf(t), smallWindow);
    // A reveal that is still running sees this flag and stops, since the squares it was working on
    // are gone.
    EXPECT_EQ(t.state.AbortReveal, 1);
    EXPECT_GT(t.state.FieldNumber, before.FieldNumber);
}

TEST(GameFileLoad, RoundTripsAGameInPlay) {
    TempFolder folder;
    TestGame t;
    SetGameInPlay(t);
    t.state.Solved = 1;
    t.state.GameMode = PlayMode::Ascending;
    // Marks a square as changed before the save, so the file carries the value 1 in a "changed"
    // line too. The reader sets 1 whatever it finds there.
    t.state.Grid(2, 2).Changed = 1;
    GameFileContents saved = RecordOf(t.state);
    const WindowSize window = SizeOf(t);
    TransferGame(t.game, Transfer::Save, folder.File("Save.dat"));

    // Replaces the game by one of another size, so the load must bring back the grid's size and
    // the window's as well as the values.
    ChooseFieldSize(t.game, -9, -7, 20);
    StartField(t.game, FieldSquares::Generate);
    // Set after StartField and different from the title at the time of the save. It must survive
    // the load, since the file holds no title.
    t.state.LevelTitle = "anders";
    TransferGame(t.game, Transfer::Load, folder.File("Save.dat"));

    // A loaded square always counts as changed.
    for (int r = 1; r <= saved.Rows; ++r)
        for (int c = 1; c <= saved.Columns; ++c) saved.Grid(c, r).Changed = 1;
    EXPECT_EQ(RecordOf(t.state), saved);
    EXPECT_EQ(t.state.LevelTitle, "anders");
    EXPECT_EQ(SizeOf(t), window);
}

// After a loss the wrong flags are covered again while the flag counter
// still counts them; the game must load such a file of its own.
TEST(GameFileLoad, RoundTripsALostGame) {
    TempFolder folder;
    TestGame t;
    // Both mines are in column 1 and the flag in column 2 is wrong. The first click uses up the
    // bonus and flags its mine, which raises the count to 2; the second loses the game and covers
    // the wrong flag again.
    t.SetField({"*F.", "*.."});
    t.state.LastButton = MouseButton::Right;
    HandleBoardClick(t.game, MouseButton::Left, 2, 2);   // the first mine: the bonus
    HandleBoardClick(t.game, MouseButton::Left, 2, 26);  // the second: lost
    // These three checks guard the setup. Without a lost game whose counter says 2 while one flag
    // is left in the grid, the round trip below would pass without touching the special case.
    ASSERT_EQ(t.state.BonusState, Bonus::GameLost);
    ASSERT_EQ(t.state.Grid(2, 1).Value, CellCovered);
    ASSERT_EQ(t.state.FlagCount, 2);  // the bonus flag and the removed wrong one
    GameFileContents saved = RecordOf(t.state);
    TransferGame(t.game, Transfer::Save, folder.File("Save.dat"));

    StartField(t.game, FieldSquares::Generate);
    TransferGame(t.game, Transfer::Load, folder.File("Save.dat"));
    for (int r = 1; r <= saved.Rows; ++r)
        for (int c = 1; c <= saved.Columns; ++c) saved.Grid(c, r).Changed = 1;
    EXPECT_EQ(RecordOf(t.state), saved);

    // A game in play gets no such leeway.
    const std::string inPlay =
        "3\r\n1\r\n1\r\n0\r\n2\r\n1\r\n1\r\n0\r\n"
        "-1\r\n1\r\n1\r\n-127\r\n1\r\n0\r\n-127\r\n1\r\n0\r\n";
    EXPECT_THROW(ReadGameFile(inPlay, "inPlay"), FileError);
}

// A load can come while a reveal pauses (the pause lets events run); the
// field it starts makes that reveal stop.
TEST(GameFileLoad, FromWithinAPauseStopsTheReveal) {
    TempFolder folder;
    WriteBytes(folder.File("Save.dat"), kAscendingExample);
    TestGame t;
    SetGameInPlay(t);
    // Cleared first, so that the 1 found after the wait can only have been set during it.
    t.state.AbortReveal = 0;
    const auto field = t.state.FieldNumber;
    // Queued to run in the middle of the wait below, as an event handler would while a reveal
    // pauses.
    t.platform.duringWaits.push_back(
        [&] { TransferGame(t.game, Transfer::Load, folder.File("Save.dat")); });
    WaitSeconds(t.funky, 0.1, false);
    // An empty queue shows that the load really ran inside the wait. Otherwise the checks that
    // follow would say nothing about a load during a pause.
    ASSERT_TRUE(t.platform.duringWaits.empty());
    EXPECT_EQ(t.state.AbortReveal, 1);
    EXPECT_NE(t.state.FieldNumber, field);
    EXPECT_EQ(RecordOf(t.state), ExampleRecord());
}

struct Oddity {
    const char* name;
    std::string text;
    // Changes a fresh ExampleRecord into the record the text should load as; NoChange if it should
    // load just like the example. A plain function pointer is enough, because the lambdas in the
    // table capture nothing.
    void (*expect)(GameFileContents&);  // how the example's record changes
};

void NoChange(GameFileContents&) {}

// Found by GoogleTest when it prints a parameter. Without it a failure would show a dump of the
// object's bytes instead of the name of the case.
void PrintTo(const Oddity& c, std::ostream* out) { *out << c.name; }

class GameFileOddity : public ::testing::TestWithParam<Oddity> {};

// The reader forgives blank lines, blanks, words after a number and a short
// file; these files load like the example (or as noted).
TEST_P(GameFileOddity, Loads) {
    const Oddity& o = GetParam();
    TempFolder folder;
    WriteBytes(folder.File("Save.dat"), o.text);
    TestGame t;
    SetGameInPlay(t);
    TransferGame(t.game, Transfer::Load, folder.File("Save.dat"));
    GameFileContents expected = ExampleRecord();
    o.expect(expected);
    EXPECT_EQ(RecordOf(t.state), expected);
}

std::vector<Oddity> Oddities() {
    // Numbers are cut to the width of their field before they are checked. 65409 is 65536 - 127,
    // so its low 16 bits give -127, and those of -2147483648 are all zero. For a mine, 258 leaves
    // 2 in the low 8 bits, which still counts as one mine; for solved, 257 leaves 1. The string
    // "\x1a" is split from "1" because a hex escape takes in every hex digit that follows.
    return {
        Oddity{"BlankLinesBeforeValues", "\r\n\r\n" + ExampleWith({{3, "\r\n\r\n1"}}), NoChange},
        Oddity{"BlanksAndTabsInFront", ExampleWith({{1, "   2"}, {9, "\t -127"}}), NoChange},
        Oddity{"WordAfterTheNumber", ExampleWith({{3, "1 Mine"}, {12, "-127\tverdeckt"}}),
               NoChange},
        Oddity{"OtherControlCharacters",
               ExampleWith({{2, "\f1\x01xyz"},
                            {4,
                             "\x1a"
                             "1"}}),
               NoChange},
        Oddity{"PlusSignAndLeadingZeros", ExampleWith({{1, "+0002"}, {9, "-000127"}}), NoChange},
        Oddity{"LineFeedsOnly",
               [] {
                   std::string s = kAscendingExample;
                   for (std::size_t i; (i = s.find('\r')) != std::string::npos;) s.erase(i, 1);
                   return s;
               }(),
               NoChange},
        Oddity{"NoLineEndAtTheEnd", kAscendingExample.substr(0, 46), NoChange},
        Oddity{"LinesAfterTheLastSquareAreNotRead", kAscendingExample + "abc\r\n-\r\n", NoChange},
        Oddity{"ValueTakesItsLow16Bits", ExampleWith({{9, "65409"}}), NoChange},
        Oddity{"ValueOfTheLowestNumber", ExampleWith({{9, "-2147483648"}}),
               [](GameFileContents& r) { r.Grid(1, 1).Value = 0; }},
        Oddity{"MineTakesItsLow8Bits", ExampleWith({{3, "0"}, {14, "256"}}),
               [](GameFileContents& r) {
                   r.MineCount = 0;
                   r.Grid(2, 1).Mine = 0;
               }},
        Oddity{"MineKeepsOtherNonZeroValues", ExampleWith({{14, "258"}}),
               [](GameFileContents& r) { r.Grid(2, 1).Mine = 2; }},
        Oddity{"SolvedTakesItsLow8Bits", ExampleWith({{8, "257"}}), NoChange},
        Oddity{"SolvedOf256IsZero", ExampleWith({{8, "256"}}),
               [](GameFileContents& r) { r.Solved = 0; }},
        Oddity{"ChangedIsAlwaysOne", ExampleWith({{10, "0"}, {13, "77"}}), NoChange},
        Oddity{"AnyModeIsKept", ExampleWith({{4, "-5"}}),
               [](GameFileContents& r) { r.GameMode = static_cast<PlayMode>(-5); }},
        Oddity{"FileEndsAfterItsHeader", ExampleWith({{3, "0"}}).substr(0, 24),
               [](GameFileContents& r) {
                   // The first 24 bytes are exactly the eight header lines. Each missing number
                   // reads as 0, so both squares come out opened with no count and without a mine;
                   // only the changed mark is 1 as always.
                   r.MineCount = 0;
                   r.Grid(1, 1) = Cell{0, 1, 0};
                   r.Grid(2, 1) = Cell{0, 1, 0};
               }},
        Oddity{"FileEndsInsideASquare", ExampleWith({{3, "0"}}).substr(0, 40),
               [](GameFileContents& r) {
                   // 40 bytes are the header (24), the first square (12) and the "-127" of the
                   // second (4). That value is still taken without its line end, while the missing
                   // mine line reads as 0, so the mine count has to be 0 too.
                   r.MineCount = 0;
                   r.Grid(2, 1) = Cell{CellCovered, 1, 0};
               }},
        // As a Windows editor saves it: a byte-order mark in front.
        Oddity{"ByteOrderMarkAtTheStart", "\xEF\xBB\xBF" + kAscendingExample, NoChange},
        Oddity{"EveryOtherCellCode", ExampleWith({{9, "-2"}, {12, "127"}}),
               [](GameFileContents& r) {
                   r.Grid(1, 1).Value = CellQuestioned;
                   r.Grid(2, 1).Value = CellMineShown;
               }},
        Oddity{"FlagsThatTheCountersAgreeWith",
               ExampleWith({{5, "2"}, {6, "1"}, {9, "-1"}, {12, "-1"}}),
               [](GameFileContents& r) {
                   r.FlagCount = 2;
                   r.CorrectFlagCount = 1;
                   r.Grid(1, 1).Value = CellFlagged;
                   r.Grid(2, 1).Value = CellFlagged;
               }},
        Oddity{"LargestFieldMinedEverywhere",
               [] {
                   std::string s = "250\r\n250\r\n62500\r\n0\r\n0\r\n0\r\n-1\r\n0\r\n";
                   // Every square is mined, so the 62500 in the header is both the upper limit for
                   // 250 x 250 and the true count. The "changed" line is 0 here and still loads as
                   // 1.
                   for (int k = 0; k < 250 * 250; ++k) s += "-127\r\n0\r\n1\r\n";
                   return s;
               }(),
               [](GameFileContents& r) {
                   // Starts from a blank record, because nothing of the small example applies to
                   // this file.
                   r = GameFileContents{};
                   r.Columns = r.Rows = 250;
                   r.MineCount = 62500;
                   r.BonusState = Bonus::GameLost;
                   r.Grid.Resize(250, 250);
                   for (int row = 1; row <= 250; ++row)
                       for (int c = 1; c <= 250; ++c) r.Grid(c, row) = Cell{CellCovered, 1, 1};
               }}};
}

INSTANTIATE_TEST_SUITE_P(, GameFileOddity, ::testing::ValuesIn(Oddities()), CaseName<Oddity>);

struct Refusal {
    const char* name;
    std::string text;
    int line;
    // A quoted piece of the file is cut after 24 bytes, but never inside a character. "zwölf"
    // takes 6 bytes in UTF-8, so four of them fit exactly; with "000" in front the cut comes after
    // 23 bytes, because the next ö would need bytes 24 and 25. Bytes that are not UTF-8 appear as
    // question marks.
    std::string cause;  // the message's text after "Zeile n: "
};

void PrintTo(const Refusal& c, std::ostream* out) { *out << c.name; }

class GameFileRefusal : public ::testing::TestWithParam<Refusal> {};

// The message names the file, the line and the cause. A file that is
// refused changes nothing: not the game, not the window.
TEST_P(GameFileRefusal, Message) {
    const Refusal& r = GetParam();
    TempFolder folder;
    const std::string path = folder.File("Save.dat");
    WriteBytes(path, r.text);
    TestGame t;
    SetGameInPlay(t);
    const GameState before = t.state;
    const WindowSize window = SizeOf(t);
    // Counted before the load, because setting up the game may already have asked for repaints. A
    // refused file must not add another.
    const auto repaints = t.board.repaints.size();
    try {
        TransferGame(t.game, Transfer::Load, path);
        FAIL() << "the file was taken";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Fehler in " + FileError::Quoted(path) + ", Zeile " +
                                             std::to_string(r.line) + ": " + r.cause + ".");
        EXPECT_EQ(e.Line(), r.line);
        EXPECT_EQ(e.Path(), path);
    }
    EXPECT_TRUE(SameGame(t.state, before));
    EXPECT_EQ(SizeOf(t), window);
    EXPECT_EQ(t.board.repaints.size(), repaints);
}

INSTANTIATE_TEST_SUITE_P(
    , GameFileRefusal,
    ::testing::Values(
        Refusal{"LettersInsteadOfDigits", ExampleWith({{3, "abc"}}), 3, "ungültige Zahl „abc“"},
        Refusal{"DigitsThenLetters", ExampleWith({{3, "12abc"}}), 3, "ungültige Zahl „12abc“"},
        Refusal{"SignWithoutDigits", ExampleWith({{5, "-"}}), 5, "ungültige Zahl „-“"},
        Refusal{"SecondSign", ExampleWith({{1, "+-2"}}), 1, "ungültige Zahl „+-2“"},
        Refusal{"CommaInTheNumber", ExampleWith({{11, "0,5"}}), 11, "ungültige Zahl „0,5“"},
        Refusal{"LongTextIsCut", ExampleWith({{2, "abcdefghijklmnopqrstuvwxyz0123456789"}}), 2,
                "ungültige Zahl „abcdefghijklmnopqrstuvwx…“"},
        Refusal{"CutBetweenCharacters", ExampleWith({{2, "zwölfzwölfzwölfzwölfzwölf"}}), 2,
                "ungültige Zahl „zwölfzwölfzwölfzwölf…“"},
        Refusal{"CutInsideACharacter", ExampleWith({{2, "000zwölfzwölfzwölfzwölf"}}), 2,
                "ungültige Zahl „000zwölfzwölfzwölfzw…“"},
        Refusal{"BytesThatAreNoText", ExampleWith({{2, "1\xff\xfe"}}), 2, "ungültige Zahl „1??“"},
        Refusal{"UmlautsStayReadable", ExampleWith({{2, "zwölf"}}), 2, "ungültige Zahl „zwölf“"},
        Refusal{"AboveTheRange", ExampleWith({{1, "2147483648"}}), 1,
                "Zahl „2147483648“ liegt nicht zwischen -2147483648 und 2147483647"},
        Refusal{"BelowTheRange", ExampleWith({{9, "-2147483649"}}), 9,
                "Zahl „-2147483649“ liegt nicht zwischen -2147483648 und 2147483647"},
        Refusal{"FarAboveTheRange", ExampleWith({{13, "99999999999999999999999"}}), 13,
                "Zahl „99999999999999999999999“ liegt nicht zwischen -2147483648 und "
                "2147483647"},
        Refusal{"LinesCountedAcrossBlankLines", "\r\n\n\r2\r\n x\r\n", 5, "ungültige Zahl „x“"},
        Refusal{"EmptyFile", "", 1, "Breite 0 liegt nicht zwischen 1 und 250"},
        Refusal{"WidthAbove250", ExampleWith({{1, "251"}}), 1,
                "Breite 251 liegt nicht zwischen 1 und 250"},
        Refusal{"NegativeHeight", ExampleWith({{2, "-1"}}), 2,
                "Höhe -1 liegt nicht zwischen 1 und 250"},
        Refusal{"MoreMinesThanSquares", ExampleWith({{3, "3"}}), 3,
                "Minenzahl 3 liegt nicht zwischen 0 und 2"},
        Refusal{"NegativeMineCount", ExampleWith({{3, "-1"}}), 3,
                "Minenzahl -1 liegt nicht zwischen 0 und 2"},
        Refusal{"BonusStateTwo", ExampleWith({{7, "2"}}), 7,
                "Bonusstand 2 ist weder -1 noch 0 noch 1"},
        Refusal{"ValueNine", ExampleWith({{12, "9"}}), 12,
                "Feldwert 9 ist keiner der Werte -127, -2, -1, 0 bis 8 und 127"},
        Refusal{"ValueMinusThree", ExampleWith({{9, "-3"}}), 9,
                "Feldwert -3 ist keiner der Werte -127, -2, -1, 0 bis 8 und 127"},
        Refusal{"ValueNineAfterTruncation", ExampleWith({{9, "65545"}}), 9,
                "Feldwert 9 (in der Datei 65545) ist keiner der Werte -127, -2, -1, 0 bis 8 "
                "und 127"},
        Refusal{"FlagCountWithoutFlags", ExampleWith({{5, "1"}}), 5,
                "Fahnenzahl 1 passt nicht zu den 0 Fahnen im Feld"},
        Refusal{"FlagNotCounted", ExampleWith({{12, "-1"}}), 5,
                "Fahnenzahl 0 passt nicht zu den 1 Fahnen im Feld"},
        Refusal{"CorrectFlagsMiscounted", ExampleWith({{5, "1"}, {12, "-1"}}), 6,
                "Zahl der Fahnen auf Minen 0 passt nicht zu den 1 Fahnen auf Minen im Feld"},
        Refusal{"BadNumberAmongTheSquares", ExampleWith({{14, "eins"}}), 14,
                "ungültige Zahl „eins“"},
        // A field whose count differs from its mines could never be solved.
        Refusal{"MinesOfAFileCutAfterItsHeader", kAscendingExample.substr(0, 24), 3,
                "Minenzahl 1 passt nicht zu den 0 Minen im Feld"},
        Refusal{"MineCountOfAFileCutInsideASquare", kAscendingExample.substr(0, 40), 3,
                "Minenzahl 1 passt nicht zu den 0 Minen im Feld"},
        Refusal{"MineLineOf256IsNoMine", ExampleWith({{14, "256"}}), 3,
                "Minenzahl 1 passt nicht zu den 0 Minen im Feld"},
        Refusal{"MoreMinesThanCounted", ExampleWith({{11, "1"}}), 3,
                "Minenzahl 1 passt nicht zu den 2 Minen im Feld"},
        Refusal{"LargestFieldMiscountingMines", "250\r\n250\r\n62500\r\n0\r\n0\r\n0\r\n-1\r\n0\r\n",
                3, "Minenzahl 62500 passt nicht zu den 0 Minen im Feld"},
        // Characters that cannot be seen are named by their code.
        Refusal{"ByteOrderMarkOnALaterLine",
                ExampleWith({{3,
                              "\xEF\xBB\xBF"
                              "1"}}),
                3, "ungültige Zahl „<U+FEFF>1“"},
        Refusal{"ByteOrderMarkTwiceAtTheStart", "\xEF\xBB\xBF\xEF\xBB\xBF" + kAscendingExample, 1,
                "ungültige Zahl „<U+FEFF>2“"},
        Refusal{"NoBreakSpaceInFront",
                ExampleWith({{5,
                              "\xC2\xA0"
                              "0"}}),
                5, "ungültige Zahl „<U+00A0>0“"},
        Refusal{"ZeroWidthSpaceAfterTheDigits", ExampleWith({{7, "0\xE2\x80\x8B"}}), 7,
                "ungültige Zahl „0<U+200B>“"},
        Refusal{"VisibleCharactersStayAsTheyAre", ExampleWith({{7, "0€"}}), 7,
                "ungültige Zahl „0€“"},
        // No number is that long; a line far longer is refused as soon as
        // it is seen, whatever it holds.
        Refusal{"LineFarLongerThanANumber", ExampleWith({{2, "1 " + std::string(5000, 'x')}}), 2,
                "die Zeile ist länger als 1024 Zeichen, und so lang ist keine Zahl"},
        Refusal{"ThousandsOfLeadingZeros", ExampleWith({{4, std::string(3000, '0') + "1"}}), 4,
                "die Zeile ist länger als 1024 Zeichen, und so lang ist keine Zahl"},
        Refusal{"RunOfZeroBytesWithoutALineEnd", std::string(100000, '\0') + kAscendingExample, 1,
                "die Zeile ist länger als 1024 Zeichen, und so lang ist keine Zahl"}),
    CaseName<Refusal>);

TEST(GameFileLoad, MissingFileChangesNothing) {
    TempFolder folder;
    const std::string path = folder.File("Save.dat");
    TestGame t;
    SetGameInPlay(t);
    const GameState before = t.state;
    try {
        TransferGame(t.game, Transfer::Load, path);
        FAIL() << "loaded a missing file";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Die Datei " + FileError::Quoted(path) + " wurde nicht gefunden.");
        EXPECT_EQ(e.Line(), 0);
    }
    EXPECT_TRUE(SameGame(t.state, before));
}

TEST(GameFileLoad, MissingFolderOrAFolderChangesNothing) {
    TempFolder folder;
    // A folder that bears the name of a data file: the path exists, so the error must be a
    // different one from that for a missing file.
    std::filesystem::create_directory(folder.File("Ordner.dat"));
    TestGame t;
    SetGameInPlay(t);
    const GameState before = t.state;
    const std::string missingFolder = folder.File("daten/Save.dat");
    try {
        TransferGame(t.game, Transfer::Load, missingFolder);
        FAIL() << "loaded from a missing folder";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Der Ordner von " + FileError::Quoted(missingFolder) + " existiert nicht.");
    }
    const std::string aFolder = folder.File("Ordner.dat");
    try {
        TransferGame(t.game, Transfer::Load, aFolder);
        FAIL() << "loaded a folder";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()), "Die Datei " + FileError::Quoted(aFolder) +
                                             " kann nicht gelesen werden: an dieser Stelle "
                                             "steht ein Ordner.");
    }
    EXPECT_TRUE(SameGame(t.state, before));
}

#ifndef _WIN32
// A device never ends (/dev/zero) or would be replaced by a plain file on a
// save (/dev/null); both are refused.
TEST(GameFileLoad, RefusesDevices) {
    if (!std::filesystem::exists("/dev/zero") || !std::filesystem::exists("/dev/null"))
        GTEST_SKIP() << "no /dev/zero or /dev/null here";
    TestGame t;
    SetGameInPlay(t);
    const GameState before = t.state;
    try {
        // Reading would never come to an end here, so the refusal has to come from the kind of
        // file and not from its contents.
        TransferGame(t.game, Transfer::Load, "/dev/zero");
        FAIL() << "loaded a device";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Die Datei „/dev/zero“ kann nicht gelesen werden: an "
                  "dieser Stelle steht keine gewöhnliche Datei.");
    }
    EXPECT_TRUE(SameGame(t.state, before));
    EXPECT_THROW(TransferGame(t.game, Transfer::Save, "/dev/null"), FileError);
    // Checks that the path still leads to the device, since a save that put a new file in its
    // place could succeed with enough rights.
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}
#endif

// The reader reads a file a block at a time; numbers that straddle two
// blocks read whole, and the line count carries on.
TEST(GameFileLoad, ReadsLargeFilesAcrossBlocks) {
    TempFolder folder;
    TestGame t;
    // The largest field allowed, so the text is long enough to be read in many blocks.
    ChooseFieldSize(t.game, -250, -250, 30);
    StartField(t.game, FieldSquares::Generate);
    // Opens the last square, so the last "-127" in the text belongs to the square before it. The
    // faulty line further down then has squares both before and after it.
    t.state.Grid(250, 250).Value = 5;
    const GameFileContents saved = RecordOf(t.state);
    const std::string path = folder.File("Save.dat");
    // Blanks in front of every line move the block borders through all
    // positions of the numbers.
    std::string text;
    // A covered square takes 12 bytes as written and 15 with a blank in front of its three lines.
    // As 15 is odd, block sizes that are powers of two do not keep meeting the same place in a
    // square.
    for (char ch : GameFileText(t.state)) {
        text += ch;
        if (ch == '\n') text += ' ';
    }
    WriteBytes(path, text);
    StartField(t.game, FieldSquares::Generate);
    TransferGame(t.game, Transfer::Load, path);
    // Compared as it was saved, without setting Changed first as the round trips above do. This
    // holds only while StartField leaves every square marked as changed.
    EXPECT_EQ(RecordOf(t.state), saved);

    // Four characters replace four, so every other byte keeps its position relative to the block
    // borders.
    text.replace(text.rfind("-127"), 4, "-12x");  // the last covered square
    WriteBytes(path, text);
    try {
        TransferGame(t.game, Transfer::Load, path);
        FAIL() << "took a bad number";
    } catch (const FileError& e) {
        EXPECT_EQ(e.Line(), 8 + 3 * (250 * 250 - 2) + 1);
    }
}

}  // namespace
