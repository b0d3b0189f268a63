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
  local label="$1" expected="$2" bad=0
  shift 2
  local output status
  output="$(ulimit -c 0; env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$game" 2>&1 </dev/null)"
  status=$?
  if [ "$status" -ne 1 ]; then
    echo "FAIL ($label): exit status $status, expected 1"; bad=1
  fi
  if [ "$output" != "$expected" ]; then
    echo "FAIL ($label): the game said:"; printf '%s\n' "$output"
    echo "expected:"; printf '%s\n' "$expected"; bad=1
  fi
  if [ "$bad" -eq 0 ]; then echo "ok ($label)"; else failed=1; fi
}

# A display number on which no X server runs, here or in another root
# that shares this machine's sockets: no socket file and no lock file in
# /tmp, no socket of that name in the abstract namespace (where an X server
# listens as well, and where one in a chroot is seen from outside it), and
# no answer to xdpyinfo. Numbers from 4711 up, far from the low ones Xvfb
# picks for the other tests (-displayfd).
no_server_on() {
  local n=$1
  [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ] || return 1
  ! awk -v name="@/tmp/.X11-unix/X$n" '$NF == name { found = 1 } END { exit !found }' /proc/net/unix \
    2>/dev/null || return 1
  if command -v xdpyinfo >/dev/null; then
    ! DISPLAY=":$n" xdpyinfo >/dev/null 2>&1 || return 1
  fi
}
display=""
for n in $(seq 4711 4910); do
  if no_server_on "$n"; then display=$n; break; fi
done
if [ -z "$display" ]; then
  echo "FAIL: every display number from 4711 to 4910 has an X server or its traces"
  exit 1
fi

check "DISPLAY unset" \
  "Trabolin: Es konnte kein Bildschirm geöffnet werden (DISPLAY ist nicht gesetzt)." \
  -u DISPLAY
# shellcheck disable=SC1111 # the game's German quotation marks
check "DISPLAY pointing nowhere (:$display)" \
  "Trabolin: Es konnte kein Bildschirm geöffnet werden (DISPLAY ist „:$display“)." \
  DISPLAY=":$display"
exit "$failed"
