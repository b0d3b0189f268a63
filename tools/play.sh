#!/usr/bin/env bash
# Builds Trabolin (installing what is missing) and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh
echo "==> Configuring the build in build/"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRABOLIN_GUI=ON -DTRABOLIN_TESTS=ON >/dev/null
echo "==> Building the game"
cmake --build build -j"$(nproc)" --target Trabolin
echo "==> Starting Trabolin"
exec ./build/Trabolin
