#!/usr/bin/env bash
# Start-up and idle cost of the game against a bare Qt 6 window with a menu
# bar, built in the same tree and measured in the same run.
#
# Usage: tools/bench-startup.sh [--rounds N] [--build DIR] [--also NAME=PROGRAM]...
#
# The programs come from build-bench/ (tools/bench.sh builds them there)
# or the build folder --build names.
# Each round starts, in turn, the bare window, the game from an empty
# folder and the game from a folder of 1,000 files (the player's working
# folder), each under an X server of its own and with a fresh HOME, and
# times it to its first mapped window (bench/startup/FirstWindow.cpp: no
# polling). 2 s after that window it reads the peak resident memory (VmHWM)
# and the anonymous memory (RssAnon). Then, once for each program, it lets
# the program sit idle for 10 s (the game after its greeting has been
# answered, so that the greeting's cue has played) and counts the wake-ups
# of all its threads (/proc/PID/task/*/schedstat) and their CPU time
# (bench/startup/idle.sh, which first_window runs as its hook).
# --also adds another program to the rounds (for instance an older build
# of the game, to compare before and after in one run); a NAME ending in
# -1000-files starts it from the folder of 1,000 files.
set -euo pipefail

cd "$(dirname "$0")/.."
root=$(pwd)
rounds=10
build="$root/build-bench"
extra_names=()
extra_programs=()
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds=$2; shift 2 ;;
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --also) extra_names+=("${2%%=*}"); extra_programs+=("$(realpath "${2#*=}")"); shift 2 ;;
    *) echo "usage: $0 [--rounds N] [--build DIR] [--also NAME=PROGRAM]..." >&2; exit 2 ;;
  esac
done
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "bench-startup: $tool is missing (tools/install-deps.sh --test installs it)"; exit 1; }
done
for f in Trabolin bare_window first_window; do
  [ -x "$build/$f" ] || { echo "bench-startup: $build/$f is missing (tools/bench.sh builds it)"; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/empty" "$work/many"
for i in $(seq -w 1 1000); do : >"$work/many/Feld$i.dat"; done

names=(bare game game-1000-files "${extra_names[@]}")
programs=("$build/bare_window" "$build/Trabolin" "$build/Trabolin" "${extra_programs[@]}")
folders=("$work/empty" "$work/empty" "$work/many")
for name in "${extra_names[@]}"; do
  case "$name" in *-1000-files) folders+=("$work/many") ;; *) folders+=("$work/empty") ;; esac
done

# One start of program $1 from folder $2 with a fresh HOME; extra arguments
# go to first_window.
run() {
  local program=$1 folder=$2 home
  shift 2
  home=$(mktemp -d "$work/home.XXXXXX")
  mkdir -m 700 "$home/run"
  (cd "$folder" && env -i PATH="$PATH" HOME="$home" XDG_RUNTIME_DIR="$home/run" \
      QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy LANG=C.UTF-8 \
      "$build/first_window" "$@" -- "$program")
  rm -rf "$home"
}

echo "==> Start-up: $rounds rounds of ${names[*]}"
for r in $(seq "$rounds"); do
  for i in "${!names[@]}"; do
    line=$(run "${programs[$i]}" "${folders[$i]}")
    echo "${names[$i]} $line" >>"$work/results"
  done
  printf '.'
done
echo

echo "==> Idle for 10 s (the game after its greeting's cue)"
idle_hook=$(printf '%q' "$root/bench/startup/idle.sh")
for i in "${!names[@]}"; do
  case "${names[$i]}" in *-1000-files) continue ;; esac
  kind=game
  [ "${names[$i]}" = bare ] && kind=bare
  line=$(run "${programs[$i]}" "${folders[$i]}" --settle 0.5 --hook "$idle_hook $kind" | grep idle_)
  echo "${names[$i]} $line" >>"$work/idle"
done

# min / median / max of one key for one program
stats() {
  local name=$1 key=$2
  awk -v n="$name" -v k="$key" '$1 == n { for (i = 2; i <= NF; i++) { split($i, kv, "="); if (kv[1] == k) print kv[2] } }' \
    "$work/results" | sort -g | awk '{ v[NR] = $1 } END {
      if (NR == 0) { print "- - -"; exit }
      m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "%s %s %s\n", v[1], m, v[NR] }'
}

report() {
  local key=$1 unit=$2 title=$3 base_median
  echo
  echo "$title"
  printf '  %-16s %10s %10s %10s %8s\n' program min median max "x bare"
  read -r _ base_median _ < <(stats bare "$key")
  for name in "${names[@]}"; do
    read -r lo med hi < <(stats "$name" "$key")
    printf '  %-16s %10s %10s %10s %8s\n' "$name" "$lo" "$med" "$hi" \
      "$(awk -v m="$med" -v b="$base_median" 'BEGIN { printf "%.2f", m / b }')"
  done
  echo "  ($unit)"
}

report map_ms "milliseconds from the start to the first mapped window" "Start-up to the first window"
report vmhwm_kb "kB" "Peak resident memory (VmHWM) 2 s after the first window"
report rssanon_kb "kB" "Anonymous memory (RssAnon) 2 s after the first window"
echo
echo "Idle for 10 s (wake-ups of all threads; the game's status timer alone makes 20)"
while read -r name rest; do printf '  %-16s %s\n' "$name" "$rest"; done <"$work/idle"
