#include "Code/Files/FileAccess.h"

#include <cerrno>
#include <filesystem>

#include "Code/Files/FileError.h"
#include "Platform/SaveFiles.h"

namespace fs = std::filesystem;

namespace {

const char* const kNoPlainFile = "an dieser Stelle steht keine gewöhnliche Datei";

fs::path PathFromUtf8(const std::string& path) {
    return fs::path(std::u8string(path.begin(), path.end()));
}

std::FILE* OpenFile(const fs::path& path, const char* mode) {
#ifdef _WIN32
    std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
    return _wfopen(path.c_str(), wideMode.c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}

std::error_code LastError(int fallback) {
    return std::error_code(errno != 0 ? errno : fallback, std::generic_category());
}

FileError FolderMissing(const std::string& path) {
    return FileError(path, "Der Ordner von " + FileError::Quoted(path) + " existiert nicht.");
}

FileError CannotRead(const std::string& path, const std::string& cause) {
    return FileError(path, "Die Datei " + FileError::Quoted(path) +
                               " kann nicht gelesen werden: " + cause + ".");
}

FileError CannotWrite(const std::string& path, const std::string& cause) {
    return FileError(path, "Die Datei " + FileError::Quoted(path) +
                               " kann nicht geschrieben werden: " + cause + ".");
}

bool FolderOfPathMissing(const fs::path& path) {
    const fs::path folder = path.parent_path();
    std::error_code ignored;
    return !folder.empty() && !fs::is_directory(folder, ignored);
}

// Follows path link after link to the file a save writes. A link that
// points nowhere yet gives the path it names (the save creates that file);
// a loop, or a chain too long to be anything else, is refused.
fs::path FollowLinks(fs::path path, std::error_code& error) {
    constexpr int kMostLinks = 40;
    for (int hops = 0; hops <= kMostLinks; ++hops) {
        std::error_code ignored;
        if (!fs::is_symlink(fs::symlink_status(path, ignored))) return path;
        const fs::path next = fs::read_symlink(path, error);
        if (error) return path;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return path;
}

std::string Utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace

FileHandle OpenForReading(const std::string& path) {
    const fs::path file = PathFromUtf8(path);
    std::error_code ignored;
    const fs::file_status status = fs::status(file, ignored);
    if (fs::is_directory(status)) throw CannotRead(path, "an dieser Stelle steht ein Ordner");
    // A device or a pipe might never end.
    if (fs::exists(status) && !fs::is_regular_file(status)) throw CannotRead(path, kNoPlainFile);
    errno = 0;
    FileHandle handle(OpenFile(file, "rb"));
    if (handle) {
        // Far larger than any file the game writes: refused before a byte
        // of it is read, so the window never waits on it.
        std::error_code sizeError;
        const std::uintmax_t size = fs::file_size(file, sizeError);
        if (!sizeError && size > kLargestNumberFile) throw FileTooLarge(path);
        return handle;
    }
    const std::error_code error = LastError(EIO);
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
        if (FolderOfPathMissing(file)) throw FolderMissing(path);
        throw FileError(path, "Die Datei " + FileError::Quoted(path) + " wurde nicht gefunden.");
    }
    throw CannotRead(path, FailureCause(error));
}

void ReplaceFile(SaveFiles& files, const std::string& path, std::string_view bytes) {
    std::error_code error;
    // A link is followed, so the file it points to gets the new contents.
    const fs::path target = FollowLinks(PathFromUtf8(path), error);
    if (error) throw CannotWrite(path, FailureCause(error));
    // A link into a missing folder: the message names the file it points to.
    if (FolderOfPathMissing(target)) throw FolderMissing(Utf8(target));

    const fs::file_status old = fs::status(target, error);
    const bool replacing = fs::exists(old);
    if (fs::is_directory(old)) throw CannotWrite(path, "an dieser Stelle steht ein Ordner");
    // Renaming over a device or a pipe would replace it by a plain file.
    if (replacing && !fs::is_regular_file(old)) throw CannotWrite(path, kNoPlainFile);

    const std::string file = Utf8(target);
    const std::string folder = Utf8(target.parent_path());
    const std::string name = Utf8(target.filename());
    // Renaming would replace a file the player may not write; it stays as
    // it is instead.
    if (replacing) {
        error = files.MayWriteFile(file);
        if (error) throw CannotWrite(path, FailureCause(error));
    }
    // The new file is made in the folder and renamed there; writing into
    // the old file instead could leave half of it on a failure.
    error = files.MayWriteFolder(folder);
    const auto folderRefused = [&](std::error_code code) {
        const std::error_condition c = code.default_error_condition();
        if (c == std::errc::permission_denied || c == std::errc::operation_not_permitted)
            return CannotWrite(path, "der Ordner " +
                                         FileError::Quoted(folder.empty() ? "." : folder) +
                                         " ist schreibgeschützt, und nur in ihm lässt sich die "
                                         "Datei sicher ersetzen");
        return CannotWrite(path, FailureCause(code));
    };
    if (error) throw folderRefused(error);

    files.RemoveLeftovers(folder, name);
    std::unique_ptr<NewFile> out;
    error = files.CreateNew(folder, name, out);
    if (error) throw folderRefused(error);
    error = out->Write(bytes);
    if (error) throw CannotWrite(path, FailureCause(error));
    if (replacing) out->KeepOwnerAndMode(file);
    // The contents reach the disk before the name does, and the name
    // before the save counts as done.
    error = out->Sync();
    if (!error) error = out->PutInPlace(file);
    if (!error) error = files.SyncFolder(folder);
    if (error) throw CannotWrite(path, FailureCause(error));
}
