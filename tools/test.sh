#!/usr/bin/env bash
# Checks the C++ files' format, builds Trabolin in build/ and runs every
# test there (installing what is missing), each kind under its ctest label:
# the core under GoogleTest (core), the windows under Qt Test on the
# offscreen platform (ui), the real game under Xvfb and without a screen
# (smoke), played by keyboard and read through AT-SPI (access), on Wayland
# in a weston of its own (wayland), and the Debian package unpacked and
# played (package). Then the checking build (build-check/:
# AddressSanitizer, UndefinedBehaviorSanitizer, warnings as errors) runs
# the core and window tests once more.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
# The major versions of clang-format whose layout the format check accepts,
# separated by spaces.
formatter_versions="14 19"

tools/install-deps.sh --test

# The tests get a temporary folder of their own (TMPDIR, which the tests,
# Qt and mktemp all follow), so that whatever is left in it afterwards was
# left by a test, whatever else on this machine writes to /tmp meanwhile.
# Qt keeps its runtime folder there when the session has none; that one
# goes to a folder beside it.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/trabolin-tests.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/tmp"
# Open to every player like /tmp: some tests save as another player.
chmod 0755 "$scratch"
chmod 1777 "$scratch/tmp"
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  mkdir -m 700 "$scratch/runtime"
  export XDG_RUNTIME_DIR="$scratch/runtime"
fi

# The C++ files as .clang-format lays them out; the tests run either way.
# A missing, failing or unknown clang-format fails the check: another
# major version lays the same files out differently.
check_format() {
  local version output rc=0 unformatted
  local sources=()
  if ! command -v clang-format >/dev/null; then
    echo "==> FAILED: clang-format is missing (tools/install-deps.sh --test installs it)"
    return 1
  fi
  version=$(clang-format --version 2>/dev/null | sed -n 's/.*clang-format version \([0-9][0-9]*\).*/\1/p')
  if [ -z "$version" ]; then
    echo "==> FAILED: \"clang-format --version\" does not say which version it is"
    return 1
  fi
  if [[ " $formatter_versions " != *" $version "* ]]; then
    echo "==> FAILED: clang-format $version is not one this check knows (it knows: $formatter_versions);"
    echo "    another major version lays the files out differently"
    return 1
  fi
  if [ -d .git ] || [ -f .git ]; then
    mapfile -t sources < <(git ls-files '*.cpp' '*.h')
  else
    mapfile -t sources < <(find . -path ./build -prune -o -path './build-*' -prune -o \
      \( -name '*.cpp' -o -name '*.h' \) -print)
  fi
  if [ ${#sources[@]} -eq 0 ]; then
    echo "==> FAILED: found no C++ files to check"
    return 1
  fi
  output=$(clang-format --dry-run --Werror "${sources[@]}" 2>&1) || rc=$?
  [ "$rc" -eq 0 ] && return 0
  unformatted=$(grep -o '^[^:]*:[0-9]*:[0-9]*: error' <<<"$output" | cut -d: -f1 | sort -u || true)
  if [ -n "$unformatted" ]; then
    echo "==> FAILED: these files are not formatted (clang-format -i FILE formats one):"
    printf '  %s\n' $unformatted
  else
    echo "==> FAILED: clang-format ended with status $rc:"
    sed 's/^/  /' <<<"$output" | head -20
  fi
  return 1
}

status=0
echo "==> Checking the format of the C++ files (.clang-format, clang-format $formatter_versions)"
check_format || status=1

# run_tests BUILD_FOLDER [ctest options...]
run_tests() {
  local folder=$1 status=0 left
  shift
  TMPDIR="$scratch/tmp" ctest --test-dir "$folder" --output-on-failure --timeout 300 \
    -j"$jobs" "$@" || status=$?
  left=$(find "$scratch/tmp" -mindepth 1 -maxdepth 1 -printf '  %f\n')
  if [ -n "$left" ]; then
    echo "==> FAILED: the tests left this in the temporary folder:"
    echo "$left"
    status=1
  fi
  return "$status"
}

echo "==> Configuring the build in build/"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRABOLIN_GUI=ON -DTRABOLIN_TESTS=ON \
  -DTRABOLIN_BENCHMARKS=OFF >/dev/null
echo "==> Building the game and the tests"
cmake --build build -j"$jobs"
echo "==> Running the tests"
run_tests build || status=$?

echo "==> Configuring the checking build in build-check/ (sanitizers, warnings as errors)"
cmake -S . -B build-check -DCMAKE_BUILD_TYPE=Debug -DTRABOLIN_CHECKING=ON \
  -DTRABOLIN_GUI=ON -DTRABOLIN_TESTS=ON -DTRABOLIN_BENCHMARKS=ON >/dev/null
echo "==> Building the checking build (the benchmarks too, to see that they build; tools/bench.sh runs them)"
cmake --build build-check -j"$jobs"
echo "==> Running the core and window tests under the sanitizers"
run_tests build-check -L 'core|ui' || status=$?

if [ "$status" -eq 0 ]; then
  echo "==> Every file is formatted, every test passed and none left anything in the temporary folder"
fi
exit "$status"
