#include <benchmark/benchmark.h>

#include "Code/Field.h"
#include "Code/GameFile.h"
#include "tests/support/FakeBoardHost.h"
#include "tests/support/TempFolder.h"

namespace {

// The largest game: 250 x 250 at 30 %, some squares opened and flagged,
// so that the file (187,508 lines) holds every kind of value.
void LargestGame(TestGame& t) {
    ChooseFieldSize(t.game, -250, -250, 30);
    StartField(t.game, "alles");
    for (int r = 1; r <= 250; r += 3)
        for (int c = 1; c <= 250; c += 2) {
            Cell& cell = t.state.Grid(c, r);
            if (cell.Mine != 0) {
                cell.Value = CellFlagged;
                ++t.state.FlagCount;
                ++t.state.CorrectFlagCount;
            } else {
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
    for (auto _ : bench) TransferGame(t.game, "save", path);
}
BENCHMARK(BM_SaveGameFileLargest)->Unit(benchmark::kMillisecond);

static void BM_LoadGameFileLargest(benchmark::State& bench) {
    TempFolder folder;
    TestGame t;
    LargestGame(t);
    const std::string path = folder.File("Save.dat");
    TransferGame(t.game, "save", path);
    for (auto _ : bench) {
        TransferGame(t.game, "load", path);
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
    const std::string text = GameFileText(t.state);
    for (auto _ : bench) {
        SavedGame record = ReadGameFile(text, "Save.dat");
        benchmark::DoNotOptimize(record.Grid(250, 250));
    }
}
BENCHMARK(BM_ReadGameFileLargest)->Unit(benchmark::kMillisecond);
