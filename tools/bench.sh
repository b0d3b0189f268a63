#!/usr/bin/env bash
# Builds and runs the benchmarks (installing what is missing): the core's,
# the main window's on Qt's offscreen platform, and the game's start-up and
# idle cost against a bare Qt window under Xvfb. Builds in build-bench/, a
# folder of its own, so that it and tools/test.sh do not rebuild each
# other's build.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh --test
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRABOLIN_GUI=ON -DTRABOLIN_TESTS=OFF \
  -DTRABOLIN_BENCHMARKS=ON >/dev/null
cmake --build build-bench -j"$(nproc)" --target core_bench window_bench Trabolin bare_window first_window
echo "==> Core benchmarks"
./build-bench/core_bench "$@"
echo "==> Window benchmarks"
./build-bench/window_bench "$@"
echo "==> Start-up and idle cost against a bare Qt window"
tools/bench-startup.sh --build build-bench
