#include "Platform/Posix/PosixSaveFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

namespace {

std::error_code Errno() {
    return std::error_code(errno != 0 ? errno : EIO, std::generic_category());
}

std::string FolderOrHere(const std::string& folder) { return folder.empty() ? "." : folder; }

constexpr std::size_t kHexDigits = 16;
const char* const kTemporaryEnd = ".tmp";

// "<folder>/<name>.<16 hex digits>.tmp", different on every call.
std::string TemporaryName(const std::string& folder, const std::string& name) {
    static std::atomic<unsigned long long> counter{0};
    static const unsigned long long seed = [] {
        std::random_device entropy;
        return (static_cast<unsigned long long>(entropy()) << 32) ^ entropy();
    }();
    const auto ticks = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    const unsigned long long stamp = seed ^ ticks ^ (counter.fetch_add(1) * 0x9E3779B97F4A7C15ull) ^
                                     (static_cast<unsigned long long>(getpid()) << 40);
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%016llx%s", stamp, kTemporaryEnd);
    return FolderOrHere(folder) + "/" + name + suffix;
}

bool IsTemporaryOf(const std::string& entry, const std::string& name) {
    const std::size_t end = std::char_traits<char>::length(kTemporaryEnd);
    if (entry.size() != name.size() + 1 + kHexDigits + end) return false;
    if (entry.compare(0, name.size(), name) != 0 || entry[name.size()] != '.') return false;
    for (std::size_t i = name.size() + 1; i < name.size() + 1 + kHexDigits; ++i) {
        const char ch = entry[i];
        if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f'))) return false;
    }
    return entry.compare(entry.size() - end, end, kTemporaryEnd) == 0;
}

// A new file, held locked for as long as it is open, so that a later save
// can tell a live one from one a killed save left.
class PosixNewFile : public NewFile {
public:
    // temporary is empty for an unnamed file.
    PosixNewFile(int fd, std::string folder, std::string name, std::string temporary)
        : fd_(fd),
          folder_(std::move(folder)),
          name_(std::move(name)),
          temporary_(std::move(temporary)) {}
    ~PosixNewFile() override {
        if (!placed_ && !temporary_.empty()) unlink(temporary_.c_str());
        close(fd_);
    }

    std::error_code Write(std::string_view bytes) override {
        while (!bytes.empty()) {
            errno = 0;
            const ssize_t written = write(fd_, bytes.data(), bytes.size());
            if (written < 0) {
                if (errno == EINTR) continue;
                return Errno();
            }
            if (written == 0) return std::make_error_code(std::errc::io_error);
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return {};
    }

    void KeepOwnerAndMode(const std::string& path) override {
        struct stat old = {};
        if (stat(path.c_str(), &old) != 0) return;
        // The owner only an administrator may give away; the group the
        // player may give where he belongs to it.
        constexpr uid_t kSameOwner = static_cast<uid_t>(-1);
        if (fchown(fd_, old.st_uid, old.st_gid) != 0 && fchown(fd_, kSameOwner, old.st_gid) != 0) {
            // Neither: the file stays the player's own.
        }
        // After the owner: a change of owner clears the set-id bits.
        (void)fchmod(fd_, old.st_mode & 07777);
    }

    std::error_code Sync() override {
        if (fsync(fd_) != 0) return Errno();
        return {};
    }

    std::error_code PutInPlace(const std::string& path) override {
        if (temporary_.empty()) {
            // An unnamed file gets a name beside its target first; a save
            // killed between this and the rename leaves that name, which
            // the next save removes.
            const std::string self = "/proc/self/fd/" + std::to_string(fd_);
            for (unsigned attempt = 0;; ++attempt) {
                const std::string name = TemporaryName(folder_, name_);
                if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
                {
                    temporary_ = name;
                    break;
                }
                if (errno != EEXIST || attempt >= 16) return Errno();
            }
        }
        if (rename(temporary_.c_str(), path.c_str()) != 0) return Errno();
        placed_ = true;
        return {};
    }

private:
    int fd_;
    std::string folder_;
    std::string name_;
    std::string temporary_;
    bool placed_ = false;
};

}  // namespace

std::error_code PosixSaveFiles::MayWriteFile(const std::string& path) {
    if (access(path.c_str(), W_OK) != 0) return Errno();
    // The administrator may write anything; a file that nobody may write
    // stays read-only for him all the same.
    if (getuid() != 0) return {};
    struct stat st = {};
    if (stat(path.c_str(), &st) != 0) return Errno();
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return std::make_error_code(std::errc::permission_denied);
    return {};
}

std::error_code PosixSaveFiles::MayWriteFolder(const std::string& folder) {
    if (access(FolderOrHere(folder).c_str(), W_OK | X_OK) != 0) return Errno();
    return {};
}

void PosixSaveFiles::RemoveLeftovers(const std::string& folder, const std::string& name) {
    const std::string here = FolderOrHere(folder);
    DIR* dir = opendir(here.c_str());
    if (dir == nullptr) return;
    std::vector<std::string> found;
    while (const dirent* entry = readdir(dir))
        if (IsTemporaryOf(entry->d_name, name)) found.emplace_back(entry->d_name);
    closedir(dir);
    for (const std::string& entry : found) {
        const std::string path = here + "/" + entry;
        const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st = {};
        // A save that is still running holds its file locked.
        if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0)
            unlink(path.c_str());
        close(fd);
    }
}

std::error_code PosixSaveFiles::CreateNew(const std::string& folder, const std::string& name,
                                          std::unique_ptr<NewFile>& file) {
    const std::string here = FolderOrHere(folder);
#ifdef O_TMPFILE
    if (unnamedFiles_) {
        // Linking it in later goes through /proc; without it, a name.
        const int fd = access("/proc/self/fd", X_OK) == 0
                           ? open(here.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666)
                           : -1;
        if (fd >= 0) {
            (void)flock(fd, LOCK_EX);
            file = std::make_unique<PosixNewFile>(fd, folder, name, std::string());
            return {};
        }
    }
#endif
    for (unsigned attempt = 0;; ++attempt) {
        const std::string temporary = TemporaryName(folder, name);
        errno = 0;
        const int fd =
            open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            (void)flock(fd, LOCK_EX);
            file = std::make_unique<PosixNewFile>(fd, folder, name, temporary);
            return {};
        }
        if (errno != EEXIST || attempt >= 16) return Errno();
    }
}

std::error_code PosixSaveFiles::SyncFolder(const std::string& folder) {
    const int fd = open(FolderOrHere(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Errno();
    std::error_code result;
    // Some file systems cannot flush a folder and say so; nothing is lost.
    if (fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) result = Errno();
    close(fd);
    return result;
}
