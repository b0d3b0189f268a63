#!/usr/bin/env bash
# The idle measurement of tools/bench-startup.sh, which first_window runs as
# its hook once the program's first window is mapped.
# Usage (from first_window): idle.sh game|bare
# BENCH_PID is the program, DISPLAY its X server. With "game" the game's
# greeting is answered first, so that its cue has played. Prints one line:
# idle_wakeups=N idle_cpu_ms=N idle_threads=N (all threads, over 10 s).
set -euo pipefail
pid=$BENCH_PID

if [ "${1:-}" = "game" ]; then
  # The greeting: press OK, which plays its cue and waits for its end.
  xdotool search --sync --onlyvisible --pid "$pid" --name '^Trabollin$' >/dev/null
  xdotool key Return
  # The main window comes once the greeting has gone.
  for _ in $(seq 100); do
    xdotool search --onlyvisible --pid "$pid" --name '^Trabollin$' >/dev/null 2>&1 || break
    sleep 0.1
  done
  # The game keeps its sound device open for a moment after a cue.
  sleep 2
fi

# Scheduled runs and CPU nanoseconds of all the program's threads.
sample() {
  local runs=0 ns=0 f a b c
  for f in /proc/"$pid"/task/*/schedstat; do
    read -r a b c <"$f" 2>/dev/null || continue
    ns=$((ns + a)); runs=$((runs + c))
  done
  echo "$runs $ns"
}

read -r runs0 ns0 < <(sample)
sleep 10
read -r runs1 ns1 < <(sample)
threads=$(awk '/^Threads:/ {print $2}' /proc/"$pid"/status)
echo "idle_wakeups=$((runs1 - runs0)) idle_cpu_ms=$(((ns1 - ns0) / 1000000)) idle_threads=$threads"
