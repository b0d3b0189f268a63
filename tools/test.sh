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
# The tests get a temporary folder of their own (TMPDIR, which the tests,
# Qt and mktemp all follow), so that whatever is left in it afterwards was
# left by a test, whatever else on this machine writes to /tmp meanwhile.
# Qt keeps its runtime folder there when the session has none; that one
# goes to a folder beside it.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/trabolin-tests.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/tmp"
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  mkdir -m 700 "$scratch/runtime"
  export XDG_RUNTIME_DIR="$scratch/runtime"
fi
status=0
(cd build && TMPDIR="$scratch/tmp" ctest --output-on-failure --timeout 300 -j"$(nproc)") || status=$?

left=$(find "$scratch/tmp" -mindepth 1 -maxdepth 1 -printf '  %f\n')
if [ -n "$left" ]; then
  echo "==> FAILED: the tests left this in the temporary folder:"
  echo "$left"
  status=1
else
  echo "==> The tests left nothing in the temporary folder"
fi
exit "$status"
