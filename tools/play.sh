#!/usr/bin/env bash
# Builds Trabolin alone (no tests, no benchmarks), installing what building
# and playing need when it is missing, and starts the game. build/ is
# configured as tools/test.sh configures it, so that neither script
# rebuilds what the other built; only the game is built here.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh --play
echo "==> Configuring the build in build/"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRABOLIN_GUI=ON -DTRABOLIN_TESTS=ON \
  -DTRABOLIN_BENCHMARKS=OFF >/dev/null
echo "==> Building the game"
cmake --build build -j"$(nproc)" --target Trabolin
echo "==> Starting Trabolin"
exec ./build/Trabolin
