// The main window's commands as the game carries them out: what they do to
// "Speichern", the game file behind "Laden" and "Speichern", and the status
// timer's tick.
#include <gtest/gtest.h>

#include "BenutzerFrm/Field/EditorOperations.h"
#include "Code/Files/SavedGame.h"
#include "Code/Rules/AscendingGame.h"
#include "Code/Rules/Commands.h"
#include "tests/support/FakeBoardHost.h"
#include "tests/support/GridCounts.h"
#include "tests/support/TempFolder.h"

namespace {

struct CommandsFixture : ::testing::Test {
    TempFolder folder;
    TestGame t;
    CommandsFixture() { t.funky.DataFolder = t.funky.SaveFolder = folder.File(""); }
};

// "Zufallsgröße" replaces whatever was played (here a lost game with flags)
// by a fresh covered field of random size and density, which may then be
// saved by hand.
TEST_F(CommandsFixture, ARandomSizeGameIsAFreshFieldOfRandomSize) {
    for (int draw = 0; draw < 20; ++draw) {
        SCOPED_TRACE(draw);
        t.SetField({"X*.", "F.."});
        t.state.BonusState = Bonus::GameLost;
        t.state.AbortReveal = 0;
        EXPECT_EQ(RandomSizeGame(t.game), SaveItem::Enabled);
        const GameState& s = t.state;
        EXPECT_GE(s.Columns, 1);
        EXPECT_LE(s.Columns, 100);
        EXPECT_GE(s.Rows, 1);
        EXPECT_LE(s.Rows, 100);
        EXPECT_GE(s.Density, 2);
        EXPECT_LE(s.Density, 30);
        EXPECT_EQ(CoveredSquares(s.Grid), s.Columns * s.Rows);
        EXPECT_EQ(MinedSquares(s.Grid), s.MineCount);
        EXPECT_LT(s.MineCount, s.Columns * s.Rows);
        EXPECT_EQ(s.FlagCount, 0);
        EXPECT_EQ(s.CorrectFlagCount, 0);
        EXPECT_EQ(s.BonusState, Bonus::Available);
        EXPECT_EQ(s.AbortReveal, 1);
    }
}

// "Laden" takes the saved game back; only an ascending game closes
// "Speichern", since it saves itself after every level.
TEST_F(CommandsFixture, LoadingAnAscendingGameClosesSavingByHand) {
    struct Case {
        PlayMode mode;
        SaveItem expected;
    };
    for (const Case c : {Case{PlayMode::Single, SaveItem::Unchanged},
                         Case{PlayMode::Ascending, SaveItem::Disabled}})
    {
        SCOPED_TRACE(static_cast<int>(c.mode));
        t.SetField({"*.", ".."});
        t.state.GameMode = c.mode;
        SaveGame(t.game);
        t.SetField({"...", "..*", "..."});
        t.state.GameMode = PlayMode::Single;

        LoadGame(t.game);
        EXPECT_EQ(SaveItemAfterLoading(t.state), c.expected);
        EXPECT_EQ(t.state.Columns, 2);
        EXPECT_EQ(t.state.Rows, 2);
        EXPECT_EQ(t.state.GameMode, c.mode);
        EXPECT_EQ(t.state.Grid(1, 1).Mine, 1);
    }
}

TEST_F(CommandsFixture, AMissingGameFileChangesNothing) {
    t.SetField({"*.", ".."});
    const GameState before = t.state;
    EXPECT_THROW(LoadGame(t.game), std::exception);
    EXPECT_EQ(t.state.Grid, before.Grid);
    EXPECT_EQ(t.state.MineCount, before.MineCount);
}

// Every tick reseeds the generator from the clock while the release switch
// is on, so the draws after a tick are those of a fresh seed; with it off
// the generator runs on.
TEST_F(CommandsFixture, TheStatusTickReseedsOnlyInReleaseMode) {
    auto drawsAfterTick = [&](std::uint8_t releaseMode) {
        t.funky.ReleaseMode = releaseMode;
        t.funky.random.Seed(7);
        RandomBetween(t.funky, 1, 1000);
        StatusTick(t.game);
        return std::vector<int>{RandomBetween(t.funky, 1, 1000), RandomBetween(t.funky, 1, 1000)};
    };
    auto drawsAfterReseed = [&] {
        ReseedRandom(t.funky);
        return std::vector<int>{RandomBetween(t.funky, 1, 1000), RandomBetween(t.funky, 1, 1000)};
    };
    auto drawsRunningOn = [&] {
        t.funky.random.Seed(7);
        RandomBetween(t.funky, 1, 1000);
        return std::vector<int>{RandomBetween(t.funky, 1, 1000), RandomBetween(t.funky, 1, 1000)};
    };
    EXPECT_EQ(drawsAfterTick(1), drawsAfterReseed());
    EXPECT_EQ(drawsAfterTick(0), drawsRunningOn());
    EXPECT_NE(drawsRunningOn(), drawsAfterReseed());
}

TEST_F(CommandsFixture, TheStatusTickShowsTheCounters) {
    t.SetField({"*X.", "F.."});
    t.state.LevelTitle = "Level: Anfänger";
    const StatusTexts status = StatusTick(t.game);
    EXPECT_EQ(status.minesToFind, "0");
    EXPECT_EQ(status.mines, "2");
    EXPECT_EQ(status.fieldSize, "3 x 2 = 6");
    EXPECT_EQ(status.caption, "Level: Anfänger");
}

// The key I's status, from the same counters as the status line.
TEST_F(CommandsFixture, TheSpokenStatusSaysCountersSizeAndLevel) {
    t.SetField({"*X.", "F.."});
    t.state.LevelTitle = "Level: Anfänger";
    EXPECT_EQ(SpokenStatus(t.state), "Finden: 0, Bomben: 2, Feld: 3 mal 2");
    t.state.LevelDealt = true;
    EXPECT_EQ(SpokenStatus(t.state), "Finden: 0, Bomben: 2, Feld: 3 mal 2, Level: Anfänger");
}

// The spoken status names the level only on a field the ascending game
// dealt: its first level, the next one, or that level dealt again by
// "&Neu". A random size, the editor's field or a loaded game keep the
// ascending mode on, and the caption its title, but name no level.
TEST_F(CommandsFixture, TheSpokenStatusNamesOnlyALevelTheAscendingGameDealt) {
    const struct {
        const char* after;
        void (*command)(GameContext&);
        bool titled;
    } cases[] = {
        {"Steigend", [](GameContext&) {}, true},
        {"&Neu", &NewGame, true},
        {"the next level", &StartNextLevel, true},
        {"Zufallsgröße", [](GameContext& game) { RandomSizeGame(game); }, false},
        {"Übernehmen",
         [](GameContext& game) {
             EditorField field;  // two squares, one mined
             field.EditorColumns = 2;
             field.EditorRows = 1;
             field.EditorMines = 1;
             field.EditorGrid.Resize(2, 1);
             field.EditorGrid(1, 1) = Cell{CellCovered, 1, 1};
             field.EditorGrid(2, 1) = Cell{CellCovered, 1, 0};
             ApplyEditorField(field, game);
         },
         false},
        {"Laden", [](GameContext& game) { LoadGame(game); }, false},
        {"Zufallsgröße, then &Neu",
         [](GameContext& game) {
             RandomSizeGame(game);
             NewGame(game);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        StartAscendingGame(t.game);
        SaveGame(t.game);
        c.command(t.game);
        EXPECT_EQ(t.state.GameMode, PlayMode::Ascending);
        const std::string spoken = SpokenStatus(t.state);
        const std::string title = ", " + t.state.LevelTitle;
        const bool titled = spoken.size() > title.size() &&
                            spoken.compare(spoken.size() - title.size(), title.size(), title) == 0;
        EXPECT_EQ(titled, c.titled) << spoken;
    }
}

// A change of a main-menu item and the end of the program stop a reveal.
TEST_F(CommandsFixture, AMenuChangeAndTheEndStopAReveal) {
    for (void (*command)(GameContext&) : {&MainMenuChanged, &EndingGame}) {
        t.state.AbortReveal = 0;
        command(t.game);
        EXPECT_EQ(t.state.AbortReveal, 1);
    }
}

}  // namespace
