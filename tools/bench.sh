#!/usr/bin/env bash
# Builds and runs the benchmarks (installing what is missing).
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRABOLIN_GUI=ON -DTRABOLIN_TESTS=ON >/dev/null
cmake --build build -j"$(nproc)" --target core_bench
./build/core_bench "$@"
