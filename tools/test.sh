#!/usr/bin/env bash
# Builds Trabolin and runs every test (installing what is missing): the
# core under GoogleTest, the windows under Qt Test on the offscreen
# platform, and a smoke test of the real game under Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh
echo "==> Configuring the build in build/"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRABOLIN_GUI=ON -DTRABOLIN_TESTS=ON >/dev/null
echo "==> Building the game, the tests and the benchmarks"
cmake --build build -j"$(nproc)"
echo "==> Running the tests"
cd build
ctest --output-on-failure --timeout 300 -j"$(nproc)"
