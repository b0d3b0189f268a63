#pragma once
// Which program a freedesktop.org desktop opens a file type with, by the
// rules its launchers (xdg-open, gio) follow: the mimeapps.list files of the
// XDG configuration and data folders with their [Default Applications],
// [Added Associations] and [Removed Associations], the mimeinfo.cache
// files of the data folders, and the desktop entries these name, which
// must exist. No toolkit; the caller gives the environment and the types.
#include <optional>
#include <string>
#include <vector>

// The environment variables the lookup follows, as given (empty when
// unset).
struct XdgEnvironment {
    std::string home;            // $HOME
    std::string configHome;      // $XDG_CONFIG_HOME
    std::string configDirs;      // $XDG_CONFIG_DIRS, separated by ':'
    std::string dataHome;        // $XDG_DATA_HOME
    std::string dataDirs;        // $XDG_DATA_DIRS, separated by ':'
    std::string currentDesktop;  // $XDG_CURRENT_DESKTOP, separated by ':'
};

// The folders the lookup reads, most important first, with the XDG
// defaults for unset variables (~/.config, /etc/xdg, ~/.local/share,
// /usr/local/share:/usr/share); relative paths are ignored, as the rules
// say.
struct XdgFolders {
    std::vector<std::string> config;    // the user's, then the system's
    std::vector<std::string> data;      // the user's, then the system's
    std::vector<std::string> desktops;  // the current desktop's names, lower case
};

XdgFolders XdgFoldersFrom(const XdgEnvironment& environment);

// The desktop entry of the program the desktop opens a file with, given
// the file's type followed by the types it is a kind of (its parents),
// most specific first; no value when no program is set up for any of them.
std::optional<std::string> DefaultApplication(const XdgFolders& folders,
                                              const std::vector<std::string>& types);
