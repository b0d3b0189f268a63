#pragma once
// Opening a file to read it, and replacing a file whole, with failures
// raised as FileError in the game's words.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "Code/Files/FileError.h"

class SaveFiles;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
// An open file, closed when the handle goes, also when a failure leaves.
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Opens the file at path (UTF-8) for reading in binary mode. A missing
// file, a missing folder, a folder or a device in its place, a refused
// access, a link loop and a file far larger than any the game writes raise
// a FileError.
FileHandle OpenForReading(const std::string& path);

// Writes bytes to a new file beside path, flushes it to the disk, renames
// it over path and flushes the folder, so the file holds either its old or
// its new contents, never part of them, and a save that returns survives a
// power cut. Links are followed (also one that points to no file yet); a
// link loop is refused. A file the player may not write is not replaced,
// nor is any file in a folder he may not write; a replaced file keeps its
// owner, group and mode where the system allows. The new file has no name
// until it is put in place where the system can do that, and what an
// interrupted save left behind is removed first. On a failure the old file
// stays as it was, and a FileError is raised. The calls of the system
// come from files (the platform's, or a test's that watches them).
void ReplaceFile(SaveFiles& files, const std::string& path, std::string_view bytes);
