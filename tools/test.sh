#!/usr/bin/env bash
# Builds Trabolin and runs every test (installing what is missing): the
# core under GoogleTest, the windows under Qt Test on the offscreen
# platform, and a smoke test of the real game under Xvfb. Then the checking
# build (build-check/: AddressSanitizer, UndefinedBehaviorSanitizer, warnings
# as errors) runs the core and window tests once more.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

tools/install-deps.sh
echo "==> Configuring the build in build/"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRABOLIN_GUI=ON -DTRABOLIN_TESTS=ON >/dev/null
echo "==> Building the game, the tests and the benchmarks"
cmake --build build -j"$jobs"
echo "==> Running the tests"
ctest --test-dir build --output-on-failure --timeout 300 -j"$jobs"

echo "==> Configuring the checking build in build-check/ (sanitizers, warnings as errors)"
cmake -S . -B build-check -DCMAKE_BUILD_TYPE=Debug -DTRABOLIN_CHECKING=ON \
  -DTRABOLIN_GUI=ON -DTRABOLIN_TESTS=ON -DTRABOLIN_BENCHMARKS=OFF >/dev/null
echo "==> Building the checking build"
cmake --build build-check -j"$jobs"
echo "==> Running the core and window tests under the sanitizers"
ctest --test-dir build-check --output-on-failure --timeout 300 -j"$jobs" -L 'core|ui'
