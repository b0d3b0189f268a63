#!/usr/bin/env bash
# What keeping Qt's accessibility bridge on from start-up
# (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1) costs the game when no screen reader
# runs: today's game against the same game with the bridge kept on, and
# any other build --also names, in interleaved rounds.
#
# Usage: tools/bench-late-reader.sh [--rounds N] [--build DIR] [--today PROGRAM]
#                                   [--also NAME=PROGRAM]...
#
# first_window comes from build-bench/ (tools/bench.sh builds it there) or
# the build folder --build names; today's game is that folder's Trabolin,
# or the PROGRAM --today names: a build that does not turn the bridge on
# by itself (the game does with Qt older than 6.8; the report refuses a
# baseline that is on the accessibility bus). --also adds other builds,
# started as they are (the current game, next to the old one). Each run
# starts a D-Bus session of its own with the accessibility bus of
# at-spi2-core, whose org.a11y.Status says that no screen reader is
# wanted, a fresh HOME, and an X server of its own; it measures
#   - the start-up, to the first mapped window (first_window, no polling),
#   - the private memory 2 s after it (Private_Dirty of smaps_rollup),
#   - the voluntary context switches of all threads in 10 s of idle after
#     the greeting was answered (bench/startup/quiet-bridge.sh),
#   - the D-Bus messages from or to the game, on the session bus and the
#     accessibility bus, in those 10 s and during 50 cursor moves.
# Each figure is also given as the median of the ratios against today's
# game in the same round.
set -euo pipefail

cd "$(dirname "$0")/.."
root=$(pwd)
rounds=10
build="$root/build-bench"
today=""
extra_names=()
extra_programs=()
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds=$2; shift 2 ;;
    --build) build=$(cd "$2" && pwd); shift 2 ;;
    --today) today=$(realpath "$2"); shift 2 ;;
    --also) extra_names+=("${2%%=*}"); extra_programs+=("$(realpath "${2#*=}")"); shift 2 ;;
    *) echo "usage: $0 [--rounds N] [--build DIR] [--today PROGRAM] [--also NAME=PROGRAM]..." >&2
       exit 2 ;;
  esac
done
today=${today:-$build/Trabolin}
for tool in Xvfb xdotool dbus-run-session dbus-send dbus-monitor; do
  command -v "$tool" >/dev/null || { echo "bench-late-reader: $tool is missing (tools/install-deps.sh --test installs it)"; exit 1; }
done
[ -f /usr/share/dbus-1/services/org.a11y.Bus.service ] || { echo "bench-late-reader: at-spi2-core is missing"; exit 1; }
[ -x "$build/first_window" ] || { echo "bench-late-reader: $build/first_window is missing (tools/bench.sh builds it)"; exit 1; }
[ -x "$today" ] || { echo "bench-late-reader: $today is missing (tools/bench.sh builds it)"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

names=(today always-on "${extra_names[@]}")
programs=("$today" "$today" "${extra_programs[@]}")
bridge=(no yes)
for _ in "${extra_names[@]}"; do bridge+=(no); done

# One start of program $1, with the bridge kept on when $2 is yes, in a
# D-Bus session of its own with a fresh HOME.
run() {
  local program=$1 on=$2 home
  home=$(mktemp -d "$work/home.XXXXXX")
  mkdir -m 700 "$home/run"
  local setting=()
  [ "$on" = no ] || setting=(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
  (cd "$home" && env -i PATH="$PATH" HOME="$home" XDG_RUNTIME_DIR="$home/run" \
      GSETTINGS_BACKEND=memory SDL_AUDIODRIVER=dummy LANG=C.UTF-8 \
      dbus-run-session -- bash -c '
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
          org.a11y.Bus.GetAddress >/dev/null || exit 1
        exec "$@"' \
      bash env QT_QPA_PLATFORM=xcb "${setting[@]}" \
      "$build/first_window" --hook "$(printf '%q' "$root/bench/startup/quiet-bridge.sh")" \
      -- "$program" 2>>"$work/errors") | tr '\n' ' '
  echo
  rm -rf "$home"
}

echo "==> $rounds rounds of ${names[*]} (about half a minute a start)"
for r in $(seq "$rounds"); do
  for i in "${!names[@]}"; do
    line=$(run "${programs[$i]}" "${bridge[$i]}")
    case "$line" in *private_dirty_kb=*) ;; *) echo "bench-late-reader: ${names[$i]}: $line" >&2; exit 1 ;; esac
    echo "$r ${names[$i]} $line" >>"$work/results"
  done
  printf '.'
done
echo

# The value of one key in every round for one program: "round value" lines.
values() {
  awk -v n="$1" -v k="$2" '$2 == n { for (i = 3; i <= NF; i++) { split($i, kv, "="); if (kv[1] == k) print $1, kv[2] } }' \
    "$work/results"
}
median() {
  sort -g | awk '{ v[NR] = $1 } END {
    if (NR == 0) { print "-"; exit }
    printf "%s\n", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
range() { sort -g | awk 'NR == 1 { lo = $1 } { hi = $1 } END { printf "%s..%s", lo, hi }'; }

report() {
  local key=$1 title=$2 unit=$3 name ratios
  echo
  echo "$title ($unit)"
  printf '  %-14s %10s %16s %14s %16s\n' program median "min..max" "x today" "ratios min..max"
  for name in "${names[@]}"; do
    ratios=$(join <(values today "$key" | sort) <(values "$name" "$key" | sort) |
      awk '$2 > 0 { printf "%.3f\n", $3 / $2 }')
    printf '  %-14s %10s %16s %14s %16s\n' "$name" "$(values "$name" "$key" | cut -d' ' -f2 | median)" \
      "$(values "$name" "$key" | cut -d' ' -f2 | range)" \
      "$(if [ -n "$ratios" ]; then echo "$ratios" | median | awk '{ printf "%.3f", $1 }'; else echo -; fi)" \
      "$(if [ -n "$ratios" ]; then echo "$ratios" | range; else echo -; fi)"
  done
}

report map_ms "Start-up to the first window" "ms"
report private_dirty_kb "Private memory 2 s after the first window (Private_Dirty)" "kB"
report private_dirty_end_kb "Private memory after the moves (Private_Dirty)" "kB"
report idle_switches "Idle wake-ups: voluntary context switches of all threads in 10 s" "count"
report idle_messages "D-Bus messages from or to the game in those 10 s" "count"
report move_messages "D-Bus messages from or to the game during 50 moves and the second after" "count"
report moves_cpu_ms "The game's processor time during the moves" "ms"
echo
echo "On the accessibility bus (the game connected to it; without a screen reader only with the bridge on):"
for name in "${names[@]}"; do
  printf '  %-14s %s of %s runs\n' "$name" "$(values "$name" on_a11y_bus | grep -c ' yes$' || true)" "$rounds"
done
if values today on_a11y_bus | grep -q ' yes$'; then
  echo
  echo "bench-late-reader: today's game ($today) kept the bridge on by itself, so it is no" >&2
  echo "baseline: name a build from before that with --today (and this one with --also)." >&2
  exit 1
fi
echo
echo "(x today: the median of each round's ratio against today's game in the same round;"
echo " a ratio is left out where today's figure is 0)"
