#include <filesystem>
#include <system_error>

#include "Funky/Funky.h"

namespace {

std::string WithSeparator(std::string folder) {
    const char sep = static_cast<char>(std::filesystem::path::preferred_separator);
    if (folder.empty() || (folder.back() != sep && folder.back() != '/')) folder += sep;
    return folder;
}

// Only a directory counts; a plain file of the same name does not.
std::string SubFolderOr(const std::string& app, const char* name) {
    const std::string candidate = WithSeparator(app + name);
    std::error_code ec;
    return std::filesystem::is_directory(std::filesystem::path(candidate), ec) ? candidate : app;
}

}  // namespace

void ResolveFolders(Funky& funky, const std::string& executableFolder) {
    funky.AppFolder = WithSeparator(executableFolder);
    funky.DataFolder = SubFolderOr(funky.AppFolder, "daten");
    funky.SoundFolder = SubFolderOr(funky.AppFolder, "musik");
}
