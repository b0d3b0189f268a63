// Benchmarks of the real main window on Qt's offscreen platform: painting
// a full view, and the share of a core that an animated reveal uses (the
// pauses wait on the event loop; a spinning wait would use a whole core).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <ctime>

#include "Artwork/Artwork.h"
#include "Code/Board/SquarePainter.h"
#include "Code/Rules/Moves.h"
#include "Code/Rules/StartField.h"
#include "MainFrm/TMainF.h"
#include "Platform/Fake/FakePlatform.h"
#include "Platform/Qt/QtCanvas.h"
#include "Platform/Qt/QtPlatform.h"

namespace {

struct Window {
    FakePlatform fake;  // message boxes and cues
    QtPlatform qt;      // time, waits and the screen
    Platform services{fake, fake, qt, qt, qt, fake, fake.saveFiles, fake.settingsStore};
    Funky funky{services};
    GameState state;
    TMainF mainF{state, funky};

    Window() {
        mainF.show();  // builds the start-up field; no information dialog here
        QApplication::processEvents();
    }
    // A field without mines: one click opens every square in view.
    void EmptyField(int columns, int rows) {
        state.Columns = columns;
        state.Rows = rows;
        state.MineCount = 0;
        StartField(mainF.Game(), FieldSquares::Generate);
        state.AbortReveal = 0;
        QApplication::processEvents();
    }
};

// A full 42 x 25 view painted into an offscreen image from the model.
void BM_PaintFullView(benchmark::State& bench) {
    GameState s;
    s.CellSize = 24;
    s.Columns = 42;
    s.Rows = 25;
    s.ViewColumns = 42;
    s.ViewRows = 25;
    s.Grid.Resize(42, 25);
    for (int r = 1; r <= 25; ++r)
        for (int c = 1; c <= 42; ++c)
            s.Grid(c, r) = {static_cast<std::int16_t>((c + r) % 12 - 2), 1, 0};
    QImage image(42 * 24, 25 * 24, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : bench) {
        QPainter painter(&image);
        QtCanvas canvas(painter, &Artwork::BoardPicture);
        PaintView(s, canvas, 0, 0, 0, 0, image.width(), image.height(), {});
    }
    bench.counters["squares/s"] =
        benchmark::Counter(42.0 * 25, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PaintFullView)->Unit(benchmark::kMillisecond);

// The animated reveal of a 15 x 10 view, 10 ms a square: process CPU time
// over wall time while it runs.
void BM_AnimatedRevealCpuShare(benchmark::State& bench) {
    Window w;
    double cpu = 0, wall = 0;
    for (auto _ : bench) {
        bench.PauseTiming();
        w.EmptyField(15, 10);
        w.state.RevealPause = 0.01;
        bench.ResumeTiming();
        const std::clock_t cpuStart = std::clock();
        const auto wallStart = std::chrono::steady_clock::now();
        HandleBoardClick(w.mainF.Game(), MouseButton::Left, 5, 5);
        cpu += double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    }
    bench.counters["cpu_share_percent"] = wall > 0 ? 100.0 * cpu / wall : 0;
}
BENCHMARK(BM_AnimatedRevealCpuShare)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
