#pragma once
// The few calls of the operating system that a safe save needs: may the
// player write a file or a folder, a new file beside the target that is
// flushed to the disk and then put in its place, the folder flushed after
// that, and the removal of what an interrupted save left behind. The real
// calls live in Platform/Posix and reach the game through Platform; tests
// wrap them to watch the order.
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

// The new contents of a file, written beside it and not yet in its place.
// Dropping it before PutInPlace leaves nothing behind.
class NewFile {
public:
    virtual ~NewFile() = default;
    virtual std::error_code Write(std::string_view bytes) = 0;
    // Gives the new file the owner, group and mode of the file at path, as
    // far as the system lets the player; what it refuses stays as created.
    virtual void KeepOwnerAndMode(const std::string& path) = 0;
    // Flushes the contents to the disk.
    virtual std::error_code Sync() = 0;
    // Replaces the file at path (in the folder given at creation) in one
    // step, so that it holds either its old or its new contents.
    virtual std::error_code PutInPlace(const std::string& path) = 0;
};

class SaveFiles {
public:
    virtual ~SaveFiles() = default;
    // Whether the player may write the file at path: the system's answer
    // for the player's real user and groups (not just the owner's bit); and
    // even an administrator leaves a file alone that nobody may write.
    virtual std::error_code MayWriteFile(const std::string& path) = 0;
    // Whether the player may create and rename files in folder.
    virtual std::error_code MayWriteFolder(const std::string& folder) = 0;
    // Removes the temporary files "<name>.<16 hex digits>.tmp" in folder
    // that an interrupted save of name left behind (none a running save
    // still holds).
    virtual void RemoveLeftovers(const std::string& folder, const std::string& name) = 0;
    // A new file in folder for the new contents of name. Where the system
    // can, it has no name until it is put in place, so it vanishes with
    // the process.
    virtual std::error_code CreateNew(const std::string& folder, const std::string& name,
                                      std::unique_ptr<NewFile>& file) = 0;
    // Flushes the folder's list of names to the disk.
    virtual std::error_code SyncFolder(const std::string& folder) = 0;
};
