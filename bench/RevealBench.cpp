#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "Code/Rules/Reveal.h"
#include "tests/support/FakeBoardHost.h"

namespace {

// The largest field with its one mine in the far corner, on a board with
// no room for a square: nothing is in view, so nothing is painted and no
// reveal pauses.
struct LargestFlood {
    TestGame t;
    CellGrid covered;

    LargestFlood() {
        t.board.fixedBoard = true;
        t.board.boardWidth = 0;
        t.board.boardHeight = 0;
        std::vector<std::string> field(kMaxFieldSide, std::string(kMaxFieldSide, '.'));
        field.back().back() = '*';
        t.SetField(field);
        t.state.LastButton = MouseButton::Left;
        covered = t.state.Grid;
    }

    void Cover() {
        t.state.Grid = covered;
        t.state.AbortReveal = 0;
    }

    // Opens the corner opposite the mine: 62,499 squares.
    void Flood() { benchmark::DoNotOptimize(RevealCell(t.game, 1, 1)); }

    // What any opening of every square must do at least: visit each square
    // once, count its mined neighbours and write the count.
    void Baseline() {
        GameState& s = t.state;
        for (int r = 1; r <= s.Rows; ++r)
            for (int c = 1; c <= s.Columns; ++c) {
                int count = 0;
                for (int y = r - 1; y <= r + 1; ++y)
                    for (int x = c - 1; x <= c + 1; ++x)
                        if (x >= 1 && x <= s.Columns && y >= 1 && y <= s.Rows &&
                            (x != c || y != r) && s.Grid(x, y).Mine != 0)
                            ++count;
                Cell& cell = s.Grid(c, r);
                cell.Value = static_cast<std::int16_t>(cell.Mine != 0 ? CellMineShown : count);
                cell.Changed = 1;
            }
        benchmark::DoNotOptimize(s.Grid(1, 1));
    }
};

void BM_RevealLargestFlood(benchmark::State& bench) {
    LargestFlood f;
    for (auto _ : bench) {
        bench.PauseTiming();
        f.Cover();
        bench.ResumeTiming();
        f.Flood();
    }
    if (f.t.state.Grid(kMaxFieldSide - 1, kMaxFieldSide).Value != 1)
        bench.SkipWithError("the flood did not reach the far corner");
    bench.SetItemsProcessed(bench.iterations() * (kMaxFieldSide * kMaxFieldSide - 1));
}
BENCHMARK(BM_RevealLargestFlood)->Unit(benchmark::kMillisecond);

void BM_RevealBaselineCountEverySquare(benchmark::State& bench) {
    LargestFlood f;
    for (auto _ : bench) {
        bench.PauseTiming();
        f.Cover();
        bench.ResumeTiming();
        f.Baseline();
    }
    bench.SetItemsProcessed(bench.iterations() * kMaxFieldSide * kMaxFieldSide);
}
BENCHMARK(BM_RevealBaselineCountEverySquare)->Unit(benchmark::kMillisecond);

// Both in the same iterations, timed alike; the counters give each one's
// mean time and the flood's time as a multiple of the baseline's.
void BM_RevealFloodAgainstBaseline(benchmark::State& bench) {
    using Clock = std::chrono::steady_clock;
    LargestFlood f;
    double floodSeconds = 0, baselineSeconds = 0;
    for (auto _ : bench) {
        f.Cover();
        const auto start = Clock::now();
        f.Baseline();
        const auto middle = Clock::now();
        f.Cover();
        const auto floodStart = Clock::now();
        f.Flood();
        const auto end = Clock::now();
        baselineSeconds += std::chrono::duration<double>(middle - start).count();
        floodSeconds += std::chrono::duration<double>(end - floodStart).count();
        bench.SetIterationTime(std::chrono::duration<double>(end - floodStart).count());
    }
    const double n = static_cast<double>(bench.iterations());
    bench.counters["flood_ms"] = floodSeconds / n * 1e3;
    bench.counters["baseline_ms"] = baselineSeconds / n * 1e3;
    bench.counters["ratio"] = baselineSeconds > 0 ? floodSeconds / baselineSeconds : 0;
}
BENCHMARK(BM_RevealFloodAgainstBaseline)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
