#pragma once
// The save calls of Platform/SaveFiles.h on a POSIX system.
#include "Platform/SaveFiles.h"

class PosixSaveFiles : public SaveFiles {
public:
    // With unnamedFiles off, every new file gets a name at once, as on a
    // file system that has no unnamed files; the tests use that to try
    // the fallback.
    explicit PosixSaveFiles(bool unnamedFiles = true) : unnamedFiles_(unnamedFiles) {}

    std::error_code MayWriteFile(const std::string& path) override;
    std::error_code MayWriteFolder(const std::string& folder) override;
    void RemoveLeftovers(const std::string& folder, const std::string& name) override;
    std::error_code CreateNew(const std::string& folder, const std::string& name,
                              std::unique_ptr<NewFile>& file) override;
    std::error_code SyncFolder(const std::string& folder) override;

private:
    bool unnamedFiles_;
};
