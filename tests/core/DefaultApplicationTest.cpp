// Which program the desktop opens a file type with: the XDG association
// files in four folders of a test's own, the desktop entries they name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "Platform/Xdg/DefaultApplication.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// The folders of the cases: config (XDG_CONFIG_HOME), sysconfig
// (XDG_CONFIG_DIRS), data (XDG_DATA_HOME), sysdata (XDG_DATA_DIRS).
struct AssociationCase {
    // The name becomes the last part of the test's name through the lambda at the end of the
    // table. gtest wants it unique there, not empty, and made of letters and digits.
    const char* name;
    std::map<std::string, std::string> files;  // path below the root -> text
    std::vector<std::string> types;            // the file's type, then its parents
    const char* desktop;                       // XDG_CURRENT_DESKTOP
    const char* program;                       // the entry below the root; "" for none
};

// One type without a parent, so a search that fails for it has nothing to fall back on and must
// end without a program.
const std::vector<std::string> kWord = {"application/msword"};
// The order counts: the file's own type stands first. In "TheTypeBeforeItsParent" the user's
// default for the parent names the viewer, yet the writer wins, although only the system cache
// ties it to application/msword.
const std::vector<std::string> kWordAndParent = {"application/msword", "application/x-ole-storage"};
// Each desktop entry in the table gets this same text, the viewer's included. Two entries in one
// case therefore differ only in their path, which is what the test compares.
constexpr const char* kEntry = "[Desktop Entry]\nType=Application\nName=Writer\nExec=writer %f\n";

// The class holds no state. The test body builds the folders and the environment anew from each
// parameter, so no case sees another's files.
class Association : public ::testing::TestWithParam<AssociationCase> {};

// Finds the program the desktop would start, as the launcher does.
TEST_P(Association, Finds) {
    const AssociationCase& c = GetParam();
    TempFolder folder;
    // The folders handed to the search and the expected path all start from this root. It has to
    // be absolute, because XdgFoldersFrom does not use relative folders, as the last test here
    // shows.
    const fs::path root = folder.Path();
    // All four folders exist even when a case puts nothing into them, so "NothingSetUp" searches
    // empty folders, not missing ones.
    for (const char* sub : {"config", "sysconfig", "data", "sysdata"})
        fs::create_directories(root / sub);
    // The map yields its files sorted by path, not in the order of the table, so a case can't rely
    // on one file being written before another.
    for (const auto& [path, text] : c.files) {
        // An output stream creates no folders. "sysdata/applications/office/writer.desktop" needs
        // two levels below sysdata first; levels that already exist are left alone.
        fs::create_directories((root / path).parent_path());
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // text is on disk before the search reads it.
        std::ofstream(root / path) << text;
    }
    // The values come from the case and not from the process's own environment, so the
    // associations of the machine running the test don't decide the result.
    XdgEnvironment environment;
    environment.home = (root / "home").string();
    environment.configHome = (root / "config").string();
    // Both the config and the data list name a single folder. The cases thus rank the user's
    // folder against the system's, never two system folders against each other.
    environment.configDirs = (root / "sysconfig").string();
    environment.dataHome = (root / "data").string();
    environment.dataDirs = (root / "sysdata").string();
    // "ubuntu:GNOME" must lead to gnome-mimeapps.list: the names are split at the colon and
    // matched in lower case. With "GNOME" alone, kde-mimeapps.list has to be ignored.
    environment.currentDesktop = c.desktop;

    // XdgFoldersFrom first turns the variables into ordered folder lists, then the search runs
    // over them for the given types. The result is the full path of a desktop entry, or no value.
    const std::optional<std::string> found =
        DefaultApplication(XdgFoldersFrom(environment), c.types);

    // The streamed *found is evaluated only when the expectation fails, that is, when there is a
    // value to show. In the other branch "none" stands in for a missing value; it can't equal a
    // path below the root.
    if (std::string(c.program).empty())
        EXPECT_FALSE(found.has_value()) << *found;
    else
        EXPECT_EQ(found.value_or("none"), (root / c.program).string());
}

// The empty first argument leaves out the prefix, giving names like Association.Finds/SystemCache.
// Several cases work as pairs: a removal in the user's list hides the system cache's entry, but a
// removal in sysconfig doesn't undo an addition in config. A default whose entry is missing passes
// the search on to the next name in its list, with the blanks around the names ignored. A dash in
// a name can stand for a subfolder, so office-writer.desktop is found as office/writer.desktop.
INSTANTIATE_TEST_SUITE_P(
    , Association,
    ::testing::Values(
        AssociationCase{"NothingSetUp", {}, kWord, "", ""},
        AssociationCase{"EntryWithoutAssociation",
                        {{"sysdata/applications/writer.desktop", kEntry}},
                        kWord,
                        "",
                        ""},
        AssociationCase{"DefaultInTheUsersList",
                        {{"config/mimeapps.list",
                          "[Default Applications]\napplication/msword=writer.desktop\n"},
                         {"data/applications/writer.desktop", kEntry}},
                        kWord,
                        "",
                        "data/applications/writer.desktop"},
        AssociationCase{
            "DefaultWhoseEntryIsMissing",
            {{"config/mimeapps.list", "[Default Applications]\napplication/msword=gone.desktop\n"}},
            kWord,
            "",
            ""},
        AssociationCase{"NextDefaultWhenTheFirstIsMissing",
                        {{"sysconfig/mimeapps.list",
                          "[Default Applications]\n"
                          "application/msword = gone.desktop; writer.desktop;\n"},
                         {"sysdata/applications/writer.desktop", kEntry}},
                        kWord,
                        "",
                        "sysdata/applications/writer.desktop"},
        AssociationCase{"AddedAssociation",
                        {{"data/applications/mimeapps.list",
                          "[Added Associations]\napplication/msword=writer.desktop;\n"},
                         {"sysdata/applications/writer.desktop", kEntry}},
                        kWord,
                        "",
                        "sysdata/applications/writer.desktop"},
        AssociationCase{"SystemCache",
                        {{"sysdata/applications/mimeinfo.cache",
                          "[MIME Cache]\napplication/msword=writer.desktop;\n"},
                         {"sysdata/applications/writer.desktop", kEntry}},
                        kWord,
                        "",
                        "sysdata/applications/writer.desktop"},
        AssociationCase{"CacheNamingAMissingEntry",
                        {{"sysdata/applications/mimeinfo.cache",
                          "[MIME Cache]\napplication/msword=gone.desktop;\n"}},
                        kWord,
                        "",
                        ""},
        AssociationCase{"RemovedByTheUser",
                        {{"config/mimeapps.list",
                          "[Removed Associations]\napplication/msword=writer.desktop;\n"},
                         {"sysdata/applications/mimeinfo.cache",
                          "[MIME Cache]\napplication/msword=writer.desktop;\n"},
                         {"sysdata/applications/writer.desktop", kEntry}},
                        kWord,
                        "",
                        ""},
        AssociationCase{
            "RemovedOnlyBelowTheUsersAddition",
            {{"config/mimeapps.list", "[Added Associations]\napplication/msword=writer.desktop;\n"},
             {"sysconfig/mimeapps.list",
              "[Removed Associations]\napplication/msword=writer.desktop;\n"},
             {"sysdata/applications/writer.desktop", kEntry}},
            kWord,
            "",
            "sysdata/applications/writer.desktop"},
        AssociationCase{"OnlyForAnotherType",
                        {{"config/mimeapps.list",
                          "[Default Applications]\ntext/plain=writer.desktop\n"
                          "[Added Associations]\ntext/plain=writer.desktop\n"},
                         {"data/applications/writer.desktop", kEntry}},
                        kWord,
                        "",
                        ""},
        AssociationCase{
            "OtherSectionsDoNotCount",
            {{"config/mimeapps.list", "[Desktop Entry]\napplication/msword=writer.desktop\n"},
             {"data/applications/writer.desktop", kEntry}},
            kWord,
            "",
            ""},
        AssociationCase{"ForTheParentType",
                        {{"sysdata/applications/mimeinfo.cache",
                          "[MIME Cache]\napplication/x-ole-storage=writer.desktop;\n"},
                         {"sysdata/applications/writer.desktop", kEntry}},
                        kWordAndParent,
                        "",
                        "sysdata/applications/writer.desktop"},
        AssociationCase{"TheTypeBeforeItsParent",
                        {{"config/mimeapps.list",
                          "[Default Applications]\napplication/x-ole-storage=viewer.desktop\n"},
                         {"sysdata/applications/mimeinfo.cache",
                          "[MIME Cache]\napplication/msword=writer.desktop;\n"},
                         {"sysdata/applications/writer.desktop", kEntry},
                         {"sysdata/applications/viewer.desktop", kEntry}},
                        kWordAndParent,
                        "",
                        "sysdata/applications/writer.desktop"},
        AssociationCase{"TheDesktopsOwnList",
                        {{"config/gnome-mimeapps.list",
                          "[Default Applications]\napplication/msword=writer.desktop\n"},
                         {"data/applications/writer.desktop", kEntry}},
                        kWord,
                        "ubuntu:GNOME",
                        "data/applications/writer.desktop"},
        AssociationCase{"AnotherDesktopsList",
                        {{"config/kde-mimeapps.list",
                          "[Default Applications]\napplication/msword=writer.desktop\n"},
                         {"data/applications/writer.desktop", kEntry}},
                        kWord,
                        "GNOME",
                        ""},
        AssociationCase{"EntryInASubFolder",
                        {{"config/mimeapps.list",
                          "[Default Applications]\napplication/msword=office-writer.desktop\n"},
                         {"sysdata/applications/office/writer.desktop", kEntry}},
                        kWord,
                        "",
                        "sysdata/applications/office/writer.desktop"}),
    [](const ::testing::TestParamInfo<AssociationCase>& p) { return std::string(p.param.name); });

// Fields not assigned here stand for unset variables. No folder is created, so the expected lists
// also show that XdgFoldersFrom keeps folders without asking whether they exist.
TEST(XdgFolders, DefaultsForUnsetOrRelativeVariables) {
    XdgEnvironment environment;
    environment.home = "/home/spieler";
    environment.dataHome = "relative/data";
    // The relative element sits between two absolute ones to show that it alone is dropped and its
    // neighbours keep their order.
    environment.configDirs = "/etc/one:relative:/etc/two";
    const XdgFolders folders = XdgFoldersFrom(environment);
    // The user's folder comes first, ahead of the system's. With configHome unset it is derived
    // from home: /home/spieler plus /.config.
    EXPECT_EQ(folders.config,
              (std::vector<std::string>{"/home/spieler/.config", "/etc/one", "/etc/two"}));
    // A relative dataHome counts as unset and gives way to the default below home. The unset
    // dataDirs yields its two standard folders, /usr/local/share before /usr/share.
    EXPECT_EQ(folders.data, (std::vector<std::string>{"/home/spieler/.local/share",
                                                      "/usr/local/share", "/usr/share"}));
    EXPECT_TRUE(folders.desktops.empty());
}

}  // namespace
