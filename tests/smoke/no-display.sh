#!/usr/bin/env bash
# Without a screen (DISPLAY unset, or pointing to no X server) the game says
# so in one German line naming the DISPLAY value and ends with status 1:
# no abort, no core dump, none of Qt's English words.
# Usage: no-display.sh <build folder>
set -u
# shellcheck source=tests/support/e2e.sh
. "$(dirname "$0")/../support/e2e.sh" no-display && e2e_no_session_bus
game="$1/Trabolin"
failed=0

check() {
  local label="$1" expected="$2"
  shift 2
  local output status
  output="$(ulimit -c 0; env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$game" 2>&1 </dev/null)"
  status=$?
  if [ "$status" -ne 1 ]; then
    echo "FAIL ($label): exit status $status, expected 1"; failed=1
  fi
  if [ "$output" != "$expected" ]; then
    echo "FAIL ($label): the game said:"; printf '%s\n' "$output"
    echo "expected:"; printf '%s\n' "$expected"; failed=1
  fi
  [ "$failed" -eq 0 ] && echo "ok ($label)"
}

check "DISPLAY unset" \
  "Trabolin: Es konnte kein Bildschirm geöffnet werden (DISPLAY ist nicht gesetzt)." \
  -u DISPLAY
check "DISPLAY pointing nowhere" \
  "Trabolin: Es konnte kein Bildschirm geöffnet werden (DISPLAY ist „:4711“)." \
  DISPLAY=:4711
exit "$failed"
