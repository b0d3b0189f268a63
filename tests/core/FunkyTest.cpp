#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "Funky/Funky.h"
#include "Platform/Fake/FakePlatform.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

struct FunkyFixture : ::testing::Test {
    FakePlatform platform;
    Platform services = platform.AsPlatform();
    Funky funky{services};
};

class FoldersTest : public FunkyFixture {
protected:
    TempFolder folder;
    const fs::path root = folder.Path();
};

TEST_F(FoldersTest, SubFoldersWhenTheyAreDirectories) {
    fs::create_directories(root / "daten");
    fs::create_directories(root / "musik");
    ResolveFolders(funky, root.string());
    const std::string app = root.string() + "/";
    EXPECT_EQ(funky.AppFolder, app);
    EXPECT_EQ(funky.DataFolder, app + "daten/");
    EXPECT_EQ(funky.SoundFolder, app + "musik/");
    EXPECT_EQ(funky.SaveFolder, app + "daten/");
    EXPECT_FALSE(funky.SystemInstall);
    EXPECT_EQ(GameFilePath(funky), app + "daten/Save.dat");
}

// What lies beside the executable (in bin/) and in share/games/trabolin/,
// and the folders the game takes from it. "F" is a folder, "file" a plain
// file of that name, "" nothing. The player's folder is <root>/home/data/.
struct LayoutCase {
    const char* name;
    const char* daten;
    const char* musik;
    const char* shareDaten;
    const char* shareMusik;
    const char* dataFolder;  // relative to the root
    const char* soundFolder;
    const char* saveFolder;
    bool systemInstall;
};

class FolderLayout : public FoldersTest, public ::testing::WithParamInterface<LayoutCase> {};

// Where the files are found and where the save is kept.
TEST_P(FolderLayout, Decides) {
    const LayoutCase& c = GetParam();
    const auto lay = [](const fs::path& path, const std::string& what) {
        if (what == "F") fs::create_directories(path);
        if (what == "file") std::ofstream(path) << "not a folder";
    };
    fs::create_directories(root / "bin");
    fs::create_directories(root / "share/games/trabolin");
    lay(root / "bin/daten", c.daten);
    lay(root / "bin/musik", c.musik);
    lay(root / "share/games/trabolin/daten", c.shareDaten);
    lay(root / "share/games/trabolin/musik", c.shareMusik);

    ResolveFolders(funky, (root / "bin").string(), {(root / "home/data").string(), "/nowhere"});

    const std::string r = root.string() + "/";
    EXPECT_EQ(funky.AppFolder, r + "bin/");
    EXPECT_EQ(funky.DataFolder, r + c.dataFolder);
    EXPECT_EQ(funky.SoundFolder, r + c.soundFolder);
    EXPECT_EQ(funky.SaveFolder, r + c.saveFolder);
    EXPECT_EQ(funky.SystemInstall, c.systemInstall);
    EXPECT_EQ(GameFilePath(funky), r + c.saveFolder + "Save.dat");
    // Deciding creates nothing.
    EXPECT_FALSE(fs::exists(root / "home"));
}

INSTANTIATE_TEST_SUITE_P(
    , FolderLayout,
    ::testing::Values(
        // The portable folder: either sub-folder beside the executable.
        LayoutCase{"BothBeside", "F", "F", "F", "F", "bin/daten/", "bin/musik/", "bin/daten/",
                   false},
        LayoutCase{"DatenBesideMusikAPlainFile", "F", "file", "F", "F", "bin/daten/", "bin/",
                   "bin/daten/", false},
        LayoutCase{"OnlyMusikBeside", "", "F", "F", "F", "bin/", "bin/musik/", "bin/", false},
        // The installed layout: data from share/, the save in the player's folder.
        LayoutCase{"Installed", "", "", "F", "F", "share/games/trabolin/daten/",
                   "share/games/trabolin/musik/", "home/data/trabolin/", true},
        LayoutCase{"InstalledPlainFilesBesideDoNotCount", "file", "file", "F", "F",
                   "share/games/trabolin/daten/", "share/games/trabolin/musik/",
                   "home/data/trabolin/", true},
        LayoutCase{"InstalledWithoutSubFolders", "", "", "", "file", "share/games/trabolin/",
                   "share/games/trabolin/", "home/data/trabolin/", true}),
    [](const ::testing::TestParamInfo<LayoutCase>& p) { return std::string(p.param.name); });

// The field editor's open dialog starts in the player's save folder once a
// save has made it, else in the player's home; the portable folder's save
// folder is its data folder, which is there. The player's home is
// <root>/home/me/, the save folder of an installed game <root>/home/data/trabolin/.
struct OpenFolderCase {
    const char* name;
    bool portable;
    bool saveFolderMade;
    bool homeKnown;
    const char* openFolder;  // relative to the root
};

class OpenDialogStart : public FoldersTest, public ::testing::WithParamInterface<OpenFolderCase> {};

// The save folder once it exists, else the home folder.
TEST_P(OpenDialogStart, Folder) {
    const OpenFolderCase& c = GetParam();
    fs::create_directories(root / "bin");
    fs::create_directories(root / "home/me");
    fs::create_directories(root / (c.portable ? "bin/daten" : "share/games/trabolin/daten"));
    ResolveFolders(funky, (root / "bin").string(),
                   {(root / "home/data").string(), c.homeKnown ? (root / "home/me").string() : ""});
    if (c.saveFolderMade) {
        ASSERT_FALSE(MakeSaveFolder(funky));
    }
    EXPECT_EQ(OpenDialogFolder(funky), root.string() + "/" + c.openFolder);
}

INSTANTIATE_TEST_SUITE_P(
    , OpenDialogStart,
    ::testing::Values(
        OpenFolderCase{"Portable", true, false, true, "bin/daten/"},
        OpenFolderCase{"InstalledBeforeTheFirstSave", false, false, true, "home/me/"},
        OpenFolderCase{"InstalledAfterTheFirstSave", false, true, true, "home/data/trabolin/"},
        OpenFolderCase{"InstalledWithoutAHome", false, false, false, "home/data/trabolin/"}),
    [](const ::testing::TestParamInfo<OpenFolderCase>& p) { return std::string(p.param.name); });

struct HomeCase {
    const char* name;
    const char* xdgDataHome;
    const char* home;
    const char* folder;
};

class PlayerFolder : public ::testing::TestWithParam<HomeCase> {};

TEST_P(PlayerFolder, FollowsTheXdgRules) {
    const HomeCase& c = GetParam();
    EXPECT_EQ(PlayerDataFolder({c.xdgDataHome, c.home}), c.folder);
}

INSTANTIATE_TEST_SUITE_P(
    , PlayerFolder,
    ::testing::Values(
        HomeCase{"XdgDataHome", "/srv/daten", "/home/anna", "/srv/daten/"},
        HomeCase{"XdgDataHomeWithSeparator", "/srv/daten/", "/home/anna", "/srv/daten/"},
        HomeCase{"Unset", "", "/home/anna", "/home/anna/.local/share/"},
        HomeCase{"HomeWithSeparator", "", "/home/anna/", "/home/anna/.local/share/"},
        // A relative XDG_DATA_HOME is invalid and ignored.
        HomeCase{"RelativeIgnored", "daten", "/home/anna", "/home/anna/.local/share/"}),
    [](const ::testing::TestParamInfo<HomeCase>& p) { return std::string(p.param.name); });

TEST_F(FoldersTest, InstalledSaveFolderIsMadeWithItsParents) {
    fs::create_directories(root / "bin");
    ResolveFolders(funky, (root / "bin").string(), {(root / "a/b").string(), ""});
    ASSERT_TRUE(funky.SystemInstall);
    EXPECT_FALSE(MakeSaveFolder(funky));
    EXPECT_TRUE(fs::is_directory(root / "a/b/trabolin"));
    // Once there, it is left as it is.
    EXPECT_FALSE(MakeSaveFolder(funky));
}

TEST_F(FoldersTest, SaveFolderBlockedByAPlainFileIsAFailure) {
    fs::create_directories(root / "bin");
    std::ofstream(root / "a") << "in the way";
    ResolveFolders(funky, (root / "bin").string(), {(root / "a").string(), ""});
    EXPECT_TRUE(MakeSaveFolder(funky));
    std::ofstream(root / "b") << "in the way";
    funky.SaveFolder = (root / "b").string() + "/";
    EXPECT_TRUE(MakeSaveFolder(funky));
    EXPECT_TRUE(fs::is_regular_file(root / "a"));
    EXPECT_TRUE(fs::is_regular_file(root / "b"));
}

TEST_F(FoldersTest, PortableFolderIsNeverMade) {
    fs::create_directories(root / "daten");
    ResolveFolders(funky, root.string());
    fs::remove(root / "daten");
    EXPECT_FALSE(MakeSaveFolder(funky));
    EXPECT_FALSE(fs::exists(root / "daten"));
}

// The version the game shows is the project's, set in one place (the
// top-level CMakeLists) and handed to this test by the build.
TEST(Version, IsTheProjectsVersion) { EXPECT_STREQ(GameVersion(), TRABOLIN_PROJECT_VERSION); }

TEST_F(FunkyFixture, CuesPlayFromTheSoundFolder) {
    funky.SoundFolder = "/snd/";
    PlayCue(funky, "highlite", CueWait::None);
    PlayCue(funky, "Einschlag", CueWait::UntilEnd);
    ASSERT_EQ(platform.sounds.size(), 2u);
    EXPECT_EQ(platform.sounds[0].path, "/snd/highlite.wav");
    EXPECT_FALSE(platform.sounds[0].wait);
    EXPECT_TRUE(platform.sounds[1].wait);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(FunkyFixture, BrokenSoundIsReported) {
    platform.soundThrows = true;
    PlayCue(funky, "treffer", CueWait::None);
    EXPECT_EQ(platform.messages, std::vector<std::string>{"Sound defekt !"});
}

TEST_F(FunkyFixture, WaitRunsEventsUntilTheTimeHasPassed) {
    int ran = 0;
    platform.duringWaits.push_back([&] { ++ran; });
    const auto start = platform.now;
    WaitSeconds(funky, 0.045, false);
    EXPECT_EQ(ran, 1);
    EXPECT_GE(platform.now - start, 45);
    EXPECT_EQ(platform.sleptMilliseconds, 0);
}

TEST_F(FunkyFixture, ZeroWaitRunsNothingAndNoMessagesSleeps) {
    WaitSeconds(funky, 0, false);
    WaitSeconds(funky, -1, false);
    EXPECT_TRUE(platform.waits.empty());
    WaitSeconds(funky, 0.02, true);
    EXPECT_TRUE(platform.waits.empty());
    EXPECT_EQ(platform.sleptMilliseconds, 20);
}

TEST_F(FunkyFixture, RandomBetweenStaysInBoundsAndCoversThem) {
    funky.random.Seed(7);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(RandomBetween(funky, 5, 5), 5);
    int ones = 0;
    for (int i = 0; i < 2000; ++i) {
        const int v = RandomBetween(funky, 1, 2);
        ASSERT_TRUE(v == 1 || v == 2);
        ones += v == 1;
    }
    EXPECT_GT(ones, 850);
    EXPECT_LT(ones, 1150);
}

struct CentreCase {
    int width, height, left, top;
};

TEST_F(FunkyFixture, CentresOnTheScreenTruncatingTowardZero) {
    for (const CentreCase c : {CentreCase{388, 418, 318, 175}, CentreCase{1031, 418, -3, 175},
                               CentreCase{396, 426, 314, 171}})
    {
        FakeWindow w;
        w.SetSize(c.width, c.height);
        CentreWindow(funky, nullptr, w, 0, 0);
        EXPECT_EQ(w.left, c.left);
        EXPECT_EQ(w.top, c.top);
        EXPECT_EQ(w.moves, (std::vector<std::string>{"left", "top"}));
    }
}

struct OverCase {
    int refLeft, refTop, refWidth, refHeight;  // the reference window
    int width, height, dx, dy;                 // the window to centre
    int left, top;                             // where it goes
};

// Half the difference of the sizes truncates toward zero, also when the
// window is larger than its reference (a floor would land one pixel further
// left or up on odd negative differences).
TEST_F(FunkyFixture, CentresOverAReference) {
    for (const OverCase c : {
             OverCase{100, 50, 396, 426, 560, 516, 0, 0, 18, 5},  // even, larger window
             OverCase{0, 0, 101, 51, 50, 20, 0, 0, 25, 15},       // odd, smaller window
             OverCase{10, 20, 100, 100, 105, 111, 0, 0, 8, 15},   // odd, larger: -2.5, -5.5
             OverCase{0, 0, 100, 40, 301, 141, 3, -7, -97, -57},  // negative, with offsets
             OverCase{-30, -10, 50, 50, 20, 25, 0, 0, -15, 2},    // reference off the screen
         })
    {
        FakeWindow reference, window;
        reference.left = c.refLeft;
        reference.top = c.refTop;
        reference.SetSize(c.refWidth, c.refHeight);
        window.SetSize(c.width, c.height);
        CentreWindow(funky, &reference, window, c.dx, c.dy);
        EXPECT_EQ(window.left, c.left) << c.width << " x " << c.height << " over " << c.refWidth;
        EXPECT_EQ(window.top, c.top) << c.width << " x " << c.height << " over " << c.refWidth;
        EXPECT_EQ(window.moves, (std::vector<std::string>{"left", "top"}));
        EXPECT_EQ(reference.left, c.refLeft);  // the reference stays where it is
    }
}

}  // namespace
