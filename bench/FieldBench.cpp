#include <benchmark/benchmark.h>

#include "Code/Rules/FieldSize.h"
#include "Code/Rules/StartField.h"
#include "tests/support/FakeBoardHost.h"

// A new 250 x 250 field at 30 %: covering every square and placing 18,750
// mines by drawing again on occupied squares.
static void BM_StartFieldLargest(benchmark::State& bench) {
    TestGame t;
    ChooseFieldSize(t.game, -250, -250, 30);
    for (auto _ : bench) {
        StartField(t.game, FieldSquares::Generate);
        benchmark::DoNotOptimize(t.state.Grid(1, 1));
    }
}
BENCHMARK(BM_StartFieldLargest)->Unit(benchmark::kMillisecond);
