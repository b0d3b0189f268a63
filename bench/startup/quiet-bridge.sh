#!/usr/bin/env bash
# The measurement of tools/bench-late-reader.sh, which first_window runs as
# its hook once the program's first window is mapped (2 s after it).
# BENCH_PID is the game, DISPLAY its X server; the D-Bus session bus and
# the accessibility bus are the run's own, and no screen reader runs.
# Prints one line:
#   private_dirty_kb=N idle_switches=N idle_messages=N move_messages=N
#   private_dirty_end_kb=N moves_cpu_ms=N on_a11y_bus=yes|no moves_s=S
# private_dirty_kb: Private_Dirty of /proc/PID/smaps_rollup, read first;
# idle_switches: the voluntary context switches of all the game's threads
# in 10 s of idle after its greeting was answered and its cue had played;
# idle_messages: the D-Bus messages from or to the game on either bus in
# those 10 s; move_messages: the same during 50 cursor moves on the board
# and the second after them (moves_s: how long that was); on_a11y_bus:
# whether the game is connected to the accessibility bus;
# private_dirty_end_kb: Private_Dirty again after the moves; moves_cpu_ms:
# the game's processor time over the moves (that they reached the board).
set -euo pipefail
pid=$BENCH_PID
work=$(mktemp -d)
monitors=()
# shellcheck disable=SC2317 # the EXIT trap
cleanup() {
  local m
  for m in "${monitors[@]}"; do kill "$m" 2>/dev/null || true; wait "$m" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

private_dirty=$(awk '/^Private_Dirty:/ { print $2 }' /proc/"$pid"/smaps_rollup)

# The greeting: OK plays its cue; the main window comes once it has gone.
xdotool search --sync --onlyvisible --pid "$pid" --name '^Trabollin$' >/dev/null
xdotool key Return
for _ in $(seq 100); do
  xdotool search --onlyvisible --pid "$pid" --name '^Trabollin$' >/dev/null 2>&1 || break
  sleep 0.1
done
main=$(xdotool search --sync --onlyvisible --pid "$pid" --name '^Trabolin$' | head -n 1)
xdotool windowfocus --sync "$main"

a11y=$(dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress |
  sed -n 's/^ *string "\(.*\)"$/\1/p')
# Every message either bus carries, with its time; a monitor is listening
# once the bus has taken its name away (NameLost).
monitor() {  # monitor NAME BUS-OPTION...
  local name=$1
  shift
  dbus-monitor --profile "$@" >"$work/$name" 2>/dev/null &
  monitors+=($!)
  for _ in $(seq 100); do grep -q 'NameLost' "$work/$name" 2>/dev/null && return; sleep 0.1; done
  echo "quiet-bridge: dbus-monitor on the $name bus did not start" >&2
  exit 1
}
monitor session --session
monitor a11y --address "$a11y"
# The game keeps its sound device open for a moment after a cue.
sleep 2

switches() {
  local sum=0 f n
  for f in /proc/"$pid"/task/*/status; do
    n=$(awk '/^voluntary_ctxt_switches:/ { print $2 }' "$f" 2>/dev/null) || continue
    sum=$((sum + ${n:-0}))
  done
  echo "$sum"
}
now() { date +%s.%N; }

idle_from=$(now); s0=$(switches)
sleep 10
s1=$(switches); idle_to=$(now)
cpu() { awk '{ sub(/.*\) /, ""); print $12 + $13 }' /proc/"$pid"/stat; }
moves_from=$(now); c0=$(cpu)
keys=()
for _ in $(seq 50); do keys+=(Right); done
xdotool key --delay 20 "${keys[@]}"
sleep 1
moves_to=$(now); c1=$(cpu)
private_dirty_end=$(awk '/^Private_Dirty:/ { print $2 }' /proc/"$pid"/smaps_rollup)

# The game's names on each bus.
names() {  # names BUS-OPTION
  local name found
  for name in $(dbus-send "$1" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.ListNames | sed -n 's/^ *string "\(:.*\)"$/\1/p'); do
    found=$(dbus-send "$1" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null |
      sed -n "s/^ *uint32 //p" || true)
    [ "$found" != "$pid" ] || echo "$name"
  done
}
names --session >"$work/session.names"
names "--bus=$a11y" >"$work/a11y.names"

# dbus-monitor --profile: type, time, serial, sender, destination, ...
count() {  # count FROM TO
  local bus total=0 n
  for bus in session a11y; do
    n=$(awk -v from="$1" -v to="$2" 'NR == FNR { game[$1] = 1; next }
      ($1 == "sig" || $1 == "mc" || $1 == "mr" || $1 == "err") && $2 >= from && $2 <= to &&
      (($4 in game) || ($5 in game)) { n++ } END { print n + 0 }' "$work/$bus.names" "$work/$bus")
    total=$((total + n))
  done
  echo "$total"
}
echo "private_dirty_kb=$private_dirty idle_switches=$((s1 - s0))" \
  "idle_messages=$(count "$idle_from" "$idle_to") move_messages=$(count "$moves_from" "$moves_to")" \
  "private_dirty_end_kb=$private_dirty_end" \
  "moves_cpu_ms=$(((c1 - c0) * 1000 / $(getconf CLK_TCK)))" \
  "on_a11y_bus=$(if [ -s "$work/a11y.names" ]; then echo yes; else echo no; fi)" \
  "moves_s=$(awk -v a="$moves_from" -v b="$moves_to" 'BEGIN { printf "%.1f", b - a }')"
