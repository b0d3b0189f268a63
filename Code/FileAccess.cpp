/*
 * Opens files for reading and replaces files whole, turning each failure into a FileError with a
 * German message. Both entry points look at what stands at the path before opening anything, so
 * folders and devices get their own message. A replacement goes through a temporary file in the
 * target's folder: create it exclusively, write, flush, close, copy the old permissions, then
 * rename. Until that rename the target is not touched, and a guard object removes the temporary
 * file if any step throws.
 */
#include "Code/FileAccess.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>

#include "Code/FileError.h"

namespace fs = std::filesystem;

namespace {

const char* const kNoPlainFile = "an dieser Stelle steht keine gewöhnliche Datei";

fs::path PathFromUtf8(const std::string& path) {
    // The char8_t string makes the path class read the bytes as UTF-8 instead of in the system's
    // narrow encoding.
    return fs::path(std::u8string(path.begin(), path.end()));
}

std::FILE* OpenFile(const fs::path& path, const char* mode) {
#ifdef _WIN32
    // Widening character by character is enough because the modes passed here are plain ASCII.
    std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
    return _wfopen(path.c_str(), wideMode.c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}

// Reads errno, so callers set it to 0 before the call they check; the fallback covers a library
// call that fails without setting it.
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
    // A bare file name has an empty parent and means the current folder, so it never counts as
    // missing. A folder that cannot be queried does count as missing.
    return !folder.empty() && !fs::is_directory(folder, ignored);
}

// A name beside the target that no other file has yet; the caller creates
// it exclusively and tries again on a clash.
fs::path TemporaryName(const fs::path& target, unsigned attempt) {
    // The counter is shared by all calls, so two saves within the same clock tick still get
    // different stamps.
    static std::atomic<unsigned long long> counter{0};
    const auto ticks = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    const unsigned long long stamp =
        ticks ^ (counter.fetch_add(1) * 0x9E3779B97F4A7C15ull) ^ attempt;
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", stamp);
    fs::path name = target;
    // Appending keeps the folder and the full name: "a.txt" becomes "a.txt.", 16 hex digits and
    // ".tmp". Staying in the same folder lets the rename work without crossing file systems.
    name += suffix;
    return name;
}

// Removes the temporary file unless it has been renamed into place.
struct TemporaryFile {
    // Stays empty until the file has really been created, so a name clash never deletes somebody
    // else's file.
    fs::path path;
    bool placed = false;
    ~TemporaryFile() {
        if (path.empty() || placed) return;
        std::error_code ignored;
        fs::remove(path, ignored);
    }
};

}  // namespace

std::string FailureCause(std::error_code code) {
    // Maps a system-specific code to its portable condition, so the comparisons below also work
    // for codes outside the generic category.
    const std::error_condition c = code.default_error_condition();
    if (c == std::errc::permission_denied || c == std::errc::operation_not_permitted)
        return "Zugriff verweigert";
    if (c == std::errc::no_space_on_device) return "Datenträger voll";
    if (c == std::errc::read_only_file_system) return "Datenträger schreibgeschützt";
    if (c == std::errc::is_a_directory) return "an dieser Stelle steht ein Ordner";
    if (c == std::errc::no_such_file_or_directory) return "Datei nicht gefunden";
    if (c == std::errc::filename_too_long) return "Name zu lang";
    if (c == std::errc::file_too_large) return "Datei zu groß";
    if (c == std::errc::too_many_files_open || c == std::errc::too_many_files_open_in_system)
        return "zu viele offene Dateien";
    if (c == std::errc::device_or_resource_busy || c == std::errc::text_file_busy)
        return "Datei in Gebrauch";
    if (c == std::errc::io_error) return "Ein-/Ausgabefehler";
    return "Systemfehler " + std::to_string(code.value()) + " (" + code.message() + ")";
}

FileHandle OpenForReading(const std::string& path) {
    const fs::path file = PathFromUtf8(path);
    std::error_code ignored;
    const fs::file_status status = fs::status(file, ignored);
    // Checked before opening, since some systems let fopen open a folder and fail only on the
    // first read.
    if (fs::is_directory(status)) throw CannotRead(path, "an dieser Stelle steht ein Ordner");
    // A device or a pipe might never end.
    if (fs::exists(status) && !fs::is_regular_file(status)) throw CannotRead(path, kNoPlainFile);
    errno = 0;
    FileHandle handle(OpenFile(file, "rb"));
    if (handle) return handle;
    const std::error_code error = LastError(EIO);
    // The second code arises when a part of the path that should be a folder is a file.
    if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
        if (FolderOfPathMissing(file)) throw FolderMissing(path);
        throw FileError(path, "Die Datei " + FileError::Quoted(path) + " wurde nicht gefunden.");
    }
    throw CannotRead(path, FailureCause(error));
}

void ReplaceFile(const std::string& path, std::string_view bytes) {
    fs::path target = PathFromUtf8(path);
    std::error_code error;
    if (FolderOfPathMissing(target)) throw FolderMissing(path);

    // A link is followed, so the file it points to gets the new contents.
    if (fs::is_symlink(target, error)) {
        const fs::path resolved = fs::canonical(target, error);
        if (!error) target = resolved;
    }
    const fs::file_status old = fs::status(target, error);
    const bool replacing = fs::exists(old);
    if (fs::is_directory(old)) throw CannotWrite(path, "an dieser Stelle steht ein Ordner");
    // Renaming over a device or a pipe would replace it by a plain file.
    if (replacing && !fs::is_regular_file(old)) throw CannotWrite(path, kNoPlainFile);
    // Renaming would replace a read-only file; it stays as it is instead.
    if (replacing && (old.permissions() & fs::perms::owner_write) == fs::perms::none)
        throw CannotWrite(path, FailureCause(std::make_error_code(std::errc::permission_denied)));

    // Declared before the handle, so it is destroyed after it: the file is closed before it is
    // removed, which Windows needs.
    TemporaryFile temporary;
    FileHandle out;
    for (unsigned attempt = 0; !out && attempt < 16; ++attempt) {
        const fs::path name = TemporaryName(target, attempt);
        errno = 0;
        // The "x" makes creation fail if the name exists; only that clash leads to another
        // attempt, any other error ends the save at once.
        out.reset(OpenFile(name, "wbx"));
        if (out) {
            temporary.path = name;
        } else if (errno != EEXIST) {
            throw CannotWrite(path, FailureCause(LastError(EIO)));
        }
    }
    if (!out) throw CannotWrite(path, FailureCause(std::make_error_code(std::errc::file_exists)));

    errno = 0;
    const std::size_t written = std::fwrite(bytes.data(), 1, bytes.size(), out.get());
    // Output is buffered, so a full disk may show up only at the flush, not in the count fwrite
    // returns.
    if (written != bytes.size() || std::fflush(out.get()) != 0)
        throw CannotWrite(path, FailureCause(LastError(EIO)));
    errno = 0;
    // release() gives up ownership first, because the stream is gone even when fclose fails and
    // the handle must not close it again. Closing can still report a late write error, so it is
    // checked before the rename.
    if (std::fclose(out.release()) != 0) throw CannotWrite(path, FailureCause(LastError(EIO)));

    // Copying the permissions is a best effort: the rename below overwrites error, so a failure
    // here does not stop the save.
    if (replacing) fs::permissions(temporary.path, old.permissions(), error);
    fs::rename(temporary.path, target, error);
    if (error) throw CannotWrite(path, FailureCause(error));
    // From here the contents live under the target's name, and the guard has nothing left to
    // remove.
    temporary.placed = true;
}
