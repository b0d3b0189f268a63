#!/usr/bin/env bash
# Builds Trabolin alone (no tests, no benchmarks), installing what building
# and playing need when it is missing, and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh --play
echo "==> Configuring the build in build/ (the game alone)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRABOLIN_GUI=ON -DTRABOLIN_TESTS=OFF \
  -DTRABOLIN_BENCHMARKS=OFF >/dev/null
echo "==> Building the game"
cmake --build build -j"$(nproc)" --target Trabolin
echo "==> Starting Trabolin"
exec ./build/Trabolin
