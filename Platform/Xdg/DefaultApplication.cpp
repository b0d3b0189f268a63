#include "Platform/Xdg/DefaultApplication.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace {

using Associations = std::map<std::string, std::vector<std::string>>;  // type -> entries

// One mimeapps.list or mimeinfo.cache: the sections the lookup reads.
struct AssociationFile {
    Associations defaults;  // [Default Applications]
    Associations added;     // [Added Associations], and a cache's [MIME Cache]
    Associations removed;   // [Removed Associations]
};

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    for (const char c : text) {
        if (c == separator) {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts.push_back(part);
    return parts;
}

std::string Trimmed(const std::string& text) {
    const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto first = std::find_if_not(text.begin(), text.end(), space);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), space).base();
    return first < last ? std::string(first, last) : std::string();
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The absolute folders of a ':'-separated list, or the default's.
std::vector<std::string> FolderList(const std::string& list, const std::string& fallback) {
    std::vector<std::string> folders;
    for (const std::string& folder : Split(list.empty() ? fallback : list, ':'))
        if (fs::path(folder).is_absolute()) folders.push_back(folder);
    return folders;
}

// A folder variable, or its default below the home folder.
std::string HomeFolder(const std::string& value, const std::string& home, const char* below) {
    if (fs::path(value).is_absolute()) return value;
    if (home.empty()) return {};
    return (fs::path(home) / below).string();
}

AssociationFile Read(const fs::path& path) {
    AssociationFile file;
    std::ifstream in(path);
    Associations* section = nullptr;
    std::string line;
    while (std::getline(in, line)) {
        line = Trimmed(line);
        if (line.empty() || line[0] == '#') continue;
        if (line.front() == '[') {
            const std::string name = line.back() == ']' ? line.substr(1, line.size() - 2) : "";
            if (name == "Default Applications")
                section = &file.defaults;
            else if (name == "Added Associations" || name == "MIME Cache")
                section = &file.added;
            else if (name == "Removed Associations")
                section = &file.removed;
            else
                section = nullptr;
            continue;
        }
        const auto equals = line.find('=');
        if (section == nullptr || equals == std::string::npos) continue;
        std::vector<std::string>& entries = (*section)[Trimmed(line.substr(0, equals))];
        for (const std::string& entry : Split(line.substr(equals + 1), ';'))
            if (!Trimmed(entry).empty()) entries.push_back(Trimmed(entry));
    }
    return file;
}

const std::vector<std::string>& EntriesFor(const Associations& associations,
                                           const std::string& type) {
    static const std::vector<std::string> none;
    const auto found = associations.find(type);
    return found == associations.end() ? none : found->second;
}

bool IsFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// The file of a desktop entry below an applications folder: its name as
// it is, or with a leading part up to a '-' as a sub-folder
// ("kde-foo.desktop" may be kde/foo.desktop).
std::optional<fs::path> EntryBelow(const fs::path& folder, const std::string& id) {
    if (IsFile(folder / id)) return folder / id;
    for (std::size_t dash = id.find('-'); dash != std::string::npos; dash = id.find('-', dash + 1))
    {
        const fs::path sub = folder / id.substr(0, dash);
        std::error_code ec;
        if (!fs::is_directory(sub, ec)) continue;
        if (auto found = EntryBelow(sub, id.substr(dash + 1))) return found;
    }
    return std::nullopt;
}

// The installed desktop entry of that name, in the most important data
// folder that has one.
std::optional<std::string> Installed(const XdgFolders& folders, const std::string& id) {
    for (const std::string& data : folders.data)
        if (auto found = EntryBelow(fs::path(data) / "applications", id)) return found->string();
    return std::nullopt;
}

// The folders that may hold association files, most important first: each
// with its mimeapps.list files (the desktops' own first) and, for a data
// folder, its mimeinfo.cache.
struct AssociationFolder {
    std::vector<AssociationFile> lists;
    AssociationFile cache;
};

std::vector<AssociationFolder> ReadAssociations(const XdgFolders& folders) {
    std::vector<AssociationFolder> read;
    const auto add = [&](const fs::path& folder, bool withCache) {
        AssociationFolder one;
        for (const std::string& desktop : folders.desktops)
            one.lists.push_back(Read(folder / (desktop + "-mimeapps.list")));
        one.lists.push_back(Read(folder / "mimeapps.list"));
        if (withCache) one.cache = Read(folder / "mimeinfo.cache");
        read.push_back(std::move(one));
    };
    for (const std::string& config : folders.config) add(config, false);
    for (const std::string& data : folders.data) add(fs::path(data) / "applications", true);
    return read;
}

}  // namespace

XdgFolders XdgFoldersFrom(const XdgEnvironment& environment) {
    XdgFolders folders;
    const std::string configHome = HomeFolder(environment.configHome, environment.home, ".config");
    if (!configHome.empty()) folders.config.push_back(configHome);
    for (const std::string& folder : FolderList(environment.configDirs, "/etc/xdg"))
        folders.config.push_back(folder);
    const std::string dataHome = HomeFolder(environment.dataHome, environment.home, ".local/share");
    if (!dataHome.empty()) folders.data.push_back(dataHome);
    for (const std::string& folder :
         FolderList(environment.dataDirs, "/usr/local/share:/usr/share"))
        folders.data.push_back(folder);
    for (const std::string& desktop : Split(environment.currentDesktop, ':'))
        if (!desktop.empty()) folders.desktops.push_back(Lower(desktop));
    return folders;
}

std::optional<std::string> DefaultApplication(const XdgFolders& folders,
                                              const std::vector<std::string>& types) {
    const std::vector<AssociationFolder> associations = ReadAssociations(folders);
    for (const std::string& type : types) {
        // The first installed default of the most important list that names one.
        for (const AssociationFolder& folder : associations)
            for (const AssociationFile& list : folder.lists)
                for (const std::string& id : EntriesFor(list.defaults, type))
                    if (auto entry = Installed(folders, id)) return entry;
        // Else the first installed program associated with the type, less
        // those that a more important list (or the same one) removes.
        std::set<std::string> removed;
        const auto usable = [&](const AssociationFile& file) -> std::optional<std::string> {
            for (const std::string& id : EntriesFor(file.added, type))
                if (removed.count(id) == 0)
                    if (auto entry = Installed(folders, id)) return entry;
            return std::nullopt;
        };
        for (const AssociationFolder& folder : associations) {
            for (const AssociationFile& list : folder.lists) {
                if (auto entry = usable(list)) return entry;
                for (const std::string& id : EntriesFor(list.removed, type)) removed.insert(id);
            }
            if (auto entry = usable(folder.cache)) return entry;
        }
    }
    return std::nullopt;
}
