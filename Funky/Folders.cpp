/*
 * Works out the game's folders and creates the save folder when needed. ResolveFolders must run
 * first, as the later functions read the folders it stores in Funky. Folder strings are joined by
 * plain concatenation, which relies on each one ending with a separator.
 */
#include <filesystem>
#include <system_error>

#include "Funky/Funky.h"

namespace fs = std::filesystem;

namespace {

// An empty name becomes a lone separator, which is the root folder, so callers for whom empty
// means unknown must test for it first.
std::string WithSeparator(std::string folder) {
    const char sep = static_cast<char>(fs::path::preferred_separator);
    if (folder.empty() || (folder.back() != sep && folder.back() != '/')) folder += sep;
    return folder;
}

// With the error code passed in, a missing or unreadable path gives false instead of an exception.
bool IsFolder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(fs::path(path), ec);
}

// Only a directory counts; a plain file of the same name does not.
std::string SubFolderOr(const std::string& base, const char* name) {
    const std::string candidate = WithSeparator(base + name);
    return IsFolder(candidate) ? candidate : base;
}

}  // namespace

std::string PlayerDataFolder(const PlayerHome& player) {
    // A relative path is ignored just like an empty one.
    if (!player.xdgDataHome.empty() && fs::path(player.xdgDataHome).is_absolute())
        return WithSeparator(player.xdgDataHome);
    return WithSeparator(WithSeparator(player.home) + ".local/share");
}

void ResolveFolders(Funky& funky, const std::string& executableFolder, const PlayerHome& player) {
    funky.AppFolder = WithSeparator(executableFolder);
    // An unknown home stays empty, since OpenDialogFolder tests for that.
    funky.HomeFolder = player.home.empty() ? std::string() : WithSeparator(player.home);
    const bool portable =
        IsFolder(funky.AppFolder + "daten") || IsFolder(funky.AppFolder + "musik");
    funky.SystemInstall = !portable;
    if (portable) {
        funky.DataFolder = SubFolderOr(funky.AppFolder, "daten");
        funky.SoundFolder = SubFolderOr(funky.AppFolder, "musik");
        funky.SaveFolder = funky.DataFolder;
        return;
    }
    // The ".." is resolved in the text alone, without looking at the disk: /usr/bin/ leads to
    // /usr/share/games/trabolin/.
    const std::string share =
        WithSeparator((fs::path(funky.AppFolder) / ".." / "share" / "games" / "trabolin")
                          .lexically_normal()
                          .string());
    funky.DataFolder = SubFolderOr(share, "daten");
    funky.SoundFolder = SubFolderOr(share, "musik");
    funky.SaveFolder = PlayerDataFolder(player) + "trabolin/";
}

std::string OpenDialogFolder(const Funky& funky) {
    if (IsFolder(funky.SaveFolder) || funky.HomeFolder.empty()) return funky.SaveFolder;
    return funky.HomeFolder;
}

std::string GameFilePath(const Funky& funky) { return funky.SaveFolder + "Save.dat"; }

std::error_code MakeSaveFolder(const Funky& funky) {
    std::error_code ec;
    // The untouched error code means success, so a portable game or an existing folder reports no
    // failure.
    if (!funky.SystemInstall || IsFolder(funky.SaveFolder)) return ec;
    fs::create_directories(fs::path(funky.SaveFolder), ec);
    // A plain file in the way is no folder, whatever create_directories says.
    if (!ec && !IsFolder(funky.SaveFolder)) ec = std::make_error_code(std::errc::not_a_directory);
    return ec;
}
