#!/usr/bin/env bash
# Builds and runs the benchmarks (installing what is missing): the core's,
# the main window's on Qt's offscreen platform, and the game's start-up and
# idle cost against a bare Qt window under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh --test
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRABOLIN_GUI=ON -DTRABOLIN_BENCHMARKS=ON >/dev/null
cmake --build build -j"$(nproc)" --target core_bench window_bench Trabolin bare_window first_window
echo "==> Core benchmarks"
./build/core_bench "$@"
echo "==> Window benchmarks"
./build/window_bench "$@"
echo "==> Start-up and idle cost against a bare Qt window"
tools/bench-startup.sh
