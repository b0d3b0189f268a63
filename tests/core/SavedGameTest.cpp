// The saved game in the folder the game keeps it in: the player's own
// folder of an installed game is made by the first save, and a save that
// cannot make it is a failure that changes nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "Code/Files/FileError.h"
#include "Code/Files/GameFile.h"
#include "Code/Files/SavedGame.h"
#include "Code/Rules/AscendingGame.h"
#include "Code/Rules/StartField.h"
#include "tests/support/FakeBoardHost.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// An installed game whose player keeps files under <folder>/home/data/.
void InstallIn(TestGame& t, const TempFolder& folder) {
    fs::create_directories(folder.File("usr/games"));
    ResolveFolders(t.funky, folder.File("usr/games"),
                   {folder.File("home/data"), folder.File("home")});
    ASSERT_TRUE(t.funky.SystemInstall);
}

// A plain file where the player's data folder should be.
void BlockPlayersFolder(const TempFolder& folder) {
    fs::create_directories(folder.File("home"));
    WriteBytes(folder.File("home/data"), "a file in the way");
}

void StartAscending(TestGame& t) {
    t.state.GameMode = PlayMode::Ascending;
    t.state.Columns = 2;
    t.state.Rows = 1;
    t.state.MineCount = 1;
    StartField(t.game, FieldSquares::Generate);
}

}  // namespace

TEST(SavedGame, FirstInstalledSaveMakesThePlayersFolder) {
    TempFolder folder;
    TestGame t;
    InstallIn(t, folder);
    StartAscending(t);

    SaveGame(t.game);

    const std::string path = folder.File("home/data/trabolin/Save.dat");
    EXPECT_EQ(GameFilePath(t.funky), path);
    EXPECT_EQ(ReadBytes(path), GameFileText(t.state));
    EXPECT_EQ(ReadBytes(path).size(), 48u);
    // Nothing else in the player's home, nothing beside the executable.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"home", "usr"}));
    EXPECT_TRUE(fs::is_empty(folder.File("usr/games")));

    // "Laden" brings it back.
    const GameState saved = t.state;
    StartField(t.game, FieldSquares::Generate);
    t.state.Columns = 7;
    LoadGame(t.game);
    EXPECT_EQ(GameFileText(t.state), GameFileText(saved));
}

TEST(SavedGame, FolderThatCannotBeMadeFailsAndChangesNothing) {
    TempFolder folder;
    TestGame t;
    InstallIn(t, folder);
    BlockPlayersFolder(folder);
    StartAscending(t);
    const std::string before = GameFileText(t.state);

    try {
        SaveGame(t.game);
        FAIL() << "the save went through";
    } catch (const FileError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(folder.File("home/data/trabolin/Save.dat")), std::string::npos)
            << message;
        EXPECT_NE(message.find("kann nicht angelegt werden"), std::string::npos) << message;
    }
    EXPECT_EQ(GameFileText(t.state), before);
    EXPECT_EQ(ReadBytes(folder.File("home/data")), "a file in the way");
}

TEST(SavedGame, NextLevelShowsTheFailureAndStaysInPlay) {
    TempFolder folder;
    TestGame t;
    InstallIn(t, folder);
    BlockPlayersFolder(folder);
    StartAscending(t);

    StartNextLevel(t.game);

    ASSERT_EQ(t.platform.errors.size(), 1u);
    EXPECT_NE(t.platform.errors[0].find("Save.dat"), std::string::npos) << t.platform.errors[0];
    EXPECT_GE(t.state.Columns * t.state.Rows, 3);
    EXPECT_EQ(ReadBytes(folder.File("home/data")), "a file in the way");
}

TEST(SavedGame, PortableFolderIsNotMadeBySaving) {
    TempFolder folder;
    TestGame t;
    t.funky.SaveFolder = folder.File("daten") + "/";
    StartAscending(t);
    EXPECT_THROW(SaveGame(t.game), FileError);
    EXPECT_TRUE(folder.Names().empty());
}
