/*
 * Times the largest game's way to and from its save file: the whole save and load through the
 * disk, the formatting and the parsing alone, a save without flushes, and the refusal of a huge
 * file. Each benchmark fills its game before its timed loop, so that building the field is not
 * counted. The two wrapper classes stand between the save code and the real files and drop only
 * the flushes, which makes the difference between the two save timings the cost of flushing.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "Code/Files/FileAccess.h"
#include "Code/Files/FileError.h"
#include "Code/Files/GameFile.h"
#include "Code/Rules/FieldSize.h"
#include "Code/Rules/StartField.h"
#include "Platform/Posix/PosixSaveFiles.h"
#include "tests/support/FakeBoardHost.h"
#include "tests/support/TempFolder.h"

namespace {

// The largest game: 250 x 250 at 30 %, some squares opened and flagged,
// so that the file (187,508 lines) holds every kind of value.
void LargestGame(TestGame& t) {
    ChooseFieldSize(t.game, -250, -250, 30);
    StartField(t.game, FieldSquares::Generate);
    // Rows 1, 4, ... 250 and columns 1, 3, ... 249: 84 x 125 = 10,500 squares are changed, the
    // rest stay as StartField left them.
    for (int r = 1; r <= 250; r += 3)
        for (int c = 1; c <= 250; c += 2) {
            Cell& cell = t.state.Grid(c, r);
            // Only mines are flagged, so both flag counts rise together and stay in step with the
            // grid.
            if (cell.Mine != 0) {
                cell.Value = CellFlagged;
                ++t.state.FlagCount;
                ++t.state.CorrectFlagCount;
            } else {
                // Cycles through 0 to 8 by place, whatever mines lie around: column 3, row 4 gets
                // 7, column 5, row 4 gets 0.
                cell.Value = static_cast<std::int16_t>((c + r) % 9);
            }
        }
}

}  // namespace

static void BM_SaveGameFileLargest(benchmark::State& bench) {
    TempFolder folder;
    TestGame t;
    LargestGame(t);
    const std::string path = folder.File("Save.dat");
    for (auto _ : bench) TransferGame(t.game, Transfer::Save, path);
}
BENCHMARK(BM_SaveGameFileLargest)->Unit(benchmark::kMillisecond);

static void BM_LoadGameFileLargest(benchmark::State& bench) {
    TempFolder folder;
    TestGame t;
    LargestGame(t);
    const std::string path = folder.File("Save.dat");
    TransferGame(t.game, Transfer::Save, path);
    for (auto _ : bench) {
        TransferGame(t.game, Transfer::Load, path);
        benchmark::DoNotOptimize(t.state.Grid(250, 250));
    }
}
BENCHMARK(BM_LoadGameFileLargest)->Unit(benchmark::kMillisecond);

// The same without the disk: formatting the text, and parsing and checking
// it from memory.
static void BM_GameFileTextLargest(benchmark::State& bench) {
    TestGame t;
    LargestGame(t);
    for (auto _ : bench) {
        std::string text = GameFileText(t.state);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_GameFileTextLargest)->Unit(benchmark::kMillisecond);

static void BM_ReadGameFileLargest(benchmark::State& bench) {
    TestGame t;
    LargestGame(t);
    // Formatted once, outside the loop, so that only the parsing is timed.
    const std::string text = GameFileText(t.state);
    for (auto _ : bench) {
        GameFileContents record = ReadGameFile(text, "Save.dat");
        benchmark::DoNotOptimize(record.Grid(250, 250));
    }
}
BENCHMARK(BM_ReadGameFileLargest)->Unit(benchmark::kMillisecond);

// What the flushes to the disk cost: the same save with the flushes left
// out, against BM_SaveGameFileLargest.
namespace {
class UnflushedNewFile : public NewFile {
public:
    explicit UnflushedNewFile(std::unique_ptr<NewFile> real) : real_(std::move(real)) {}
    std::error_code Write(std::string_view bytes) override { return real_->Write(bytes); }
    void KeepOwnerAndMode(const std::string& path) override { real_->KeepOwnerAndMode(path); }
    // An empty error code means success, so the caller carries on as after a real flush.
    std::error_code Sync() override { return {}; }
    std::error_code PutInPlace(const std::string& path) override { return real_->PutInPlace(path); }

private:
    std::unique_ptr<NewFile> real_;
};

class UnflushedSaveFiles : public PosixSaveFiles {
public:
    std::error_code CreateNew(const std::string& folder, const std::string& name,
                              std::unique_ptr<NewFile>& file) override {
        std::unique_ptr<NewFile> real;
        const std::error_code error = PosixSaveFiles::CreateNew(folder, name, real);
        // The wrapper takes over the real file; on failure `file` is left untouched and the error
        // is passed on.
        if (!error) file = std::make_unique<UnflushedNewFile>(std::move(real));
        return error;
    }
    std::error_code SyncFolder(const std::string&) override { return {}; }
};
}  // namespace

static void BM_SaveGameFileLargestUnflushed(benchmark::State& bench) {
    TempFolder folder;
    TestGame t;
    LargestGame(t);
    const std::string path = folder.File("Save.dat");
    UnflushedSaveFiles files;
    // The text is formatted anew on each pass, so its cost is part of this timing.
    for (auto _ : bench) ReplaceFile(files, path, GameFileText(t.state, path));
}
BENCHMARK(BM_SaveGameFileLargestUnflushed)->Unit(benchmark::kMillisecond);

// A 2 GB file (sparse) is refused before it is read: against
// BM_LoadGameFileLargest it should cost next to nothing.
static void BM_RefuseHugeFile(benchmark::State& bench) {
    TempFolder folder;
    TestGame t;
    LargestGame(t);
    const std::string path = folder.File("Riesig.dat");
    WriteBytes(path, "");
    // resize_file needs an existing file, hence the empty one first. 2 << 30 is 2,147,483,648, one
    // more than a 32-bit int holds, hence the wider type.
    std::filesystem::resize_file(path, std::uintmax_t{2} << 30);
    for (auto _ : bench) {
        // Caught inside the loop, so that a refusal ends one pass and not the benchmark.
        try {
            TransferGame(t.game, Transfer::Load, path);
        } catch (const FileError& e) {
            benchmark::DoNotOptimize(e.what());
        }
    }
}
BENCHMARK(BM_RefuseHugeFile)->Unit(benchmark::kMillisecond);
