#!/usr/bin/env bash
# Builds and runs the benchmarks (installing what is missing): the core's,
# and the main window's on Qt's offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRABOLIN_GUI=ON -DTRABOLIN_BENCHMARKS=ON >/dev/null
cmake --build build -j"$(nproc)" --target core_bench window_bench
echo "==> Core benchmarks"
./build/core_bench "$@"
echo "==> Window benchmarks"
./build/window_bench "$@"
