#!/usr/bin/env bash
# Fuzzes the readers of the game file and the field file.
# Usage: tools/fuzz.sh [seconds]   (default 60)
# Builds fuzz/FileFuzzer.cpp with clang's libFuzzer and the address and
# undefined-behaviour sanitizers into build-fuzz/, then runs it for the
# given time, starting from the small files in fuzz/corpus/. Inputs that
# find new paths are kept in build-fuzz/corpus/; a crash, hang or sanitizer
# report stops the run, leaves the input in build-fuzz/ and fails the script.
set -euo pipefail
seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build-fuzz"

# clang with libFuzzer and the sanitizer run-times, from Debian.
"$root/tools/install-deps.sh" --play clang-14 libclang-rt-14-dev
compiler=clang++-14

sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"
cmake -S "$root" -B "$out" -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$sanitizers -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DTRABOLIN_GUI=OFF -DTRABOLIN_TESTS=OFF -DTRABOLIN_BENCHMARKS=OFF -DTRABOLIN_FUZZ=ON >/dev/null
cmake --build "$out" -j2 --target FileFuzzer

mkdir -p "$out/corpus"
echo "==> Fuzzing the file readers for $seconds s"
"$out/FileFuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$out/" -print_final_stats=1 "$out/corpus" "$root/fuzz/corpus"
