#pragma once
// Opening a file to read it, and replacing a file whole, with failures
// raised as FileError in the game's words.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
// An open file, closed when the handle goes, also when a failure leaves.
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Opens the file at path (UTF-8) for reading in binary mode. A missing
// file, a missing folder, a folder in its place or a refused access raise
// a FileError.
FileHandle OpenForReading(const std::string& path);

// Writes bytes to a new file beside path and renames it over path, so the
// file holds either its old or its new contents, never part of them. A
// read-only file is not replaced. On a failure the old file stays as it
// was, no temporary file is left behind, and a FileError is raised.
void ReplaceFile(const std::string& path, std::string_view bytes);

// The cause of a failed system call as the messages put it, such as
// "Zugriff verweigert".
std::string FailureCause(std::error_code code);
