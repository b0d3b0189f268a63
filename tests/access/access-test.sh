#!/usr/bin/env bash
# The built game played by ear and by keyboard alone, as a player with a
# screen reader plays it: under a private X server, a private D-Bus session
# and the accessibility bus of at-spi2-core, a client (python3-pyatspi)
# reads what the game tells a screen reader while xdotool presses keys.
# No mouse event is sent. play-by-ear.py holds the steps.
# Usage: access-test.sh <build folder with Trabolin, daten/ and musik/>
#    or: access-test.sh --installed <executable> <folder it keeps Save.dat in>
#        (an installed game, run as the caller's own player: the caller's
#        home and data folder; the package's test, debian/tests)
# Exits 77 (skipped) only when a needed program or module is missing.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3
launcher=/usr/libexec/at-spi-bus-launcher
inside=""
if [ "${1:-}" = "--inside" ]; then inside=1; shift; fi
installed=""
if [ "${1:-}" = "--installed" ]; then
  installed=1; exe=$2; saves=$3
  set -- --installed "$exe" "$saves"
else
  build=$(cd "$1" && pwd)
  set -- "$build"
fi

if [ -z "$inside" ]; then
  missing=()
  for tool in Xvfb xdpyinfo xdotool dbus-run-session dbus-daemon; do
    command -v "$tool" >/dev/null || missing+=("$tool")
  done
  [ -x "$launcher" ] || missing+=("$launcher (at-spi2-core)")
  { [ -x "$python" ] && "$python" -c 'import pyatspi' 2>/dev/null; } ||
    missing+=("the Python module pyatspi for $python (python3-pyatspi)")
  if [ ${#missing[@]} -gt 0 ]; then
    echo "access: SKIPPED, missing: ${missing[*]} (tools/install-deps.sh --test installs them)"
    exit 77
  fi
  # A D-Bus session of our own, ended with this script.
  exec dbus-run-session -- bash "$0" --inside "$@"
fi

# shellcheck source=tests/smoke/xvfb.sh
. "$here/../smoke/xvfb.sh"
work=$(mktemp -d)
launcher_pid=""
game_pid=""
cleanup() {
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; wait "$game_pid" 2>/dev/null || true; fi
  if [ -n "$launcher_pid" ]; then
    # The launcher ends the accessibility bus and the registry it started.
    kill "$launcher_pid" 2>/dev/null || true; wait "$launcher_pid" 2>/dev/null || true
  fi
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT

# Everything the session writes stays in the work folder; an installed
# game keeps its player's home.
mkdir -m 700 "$work/run" "$work/home"
export XDG_RUNTIME_DIR="$work/run"
[ -n "$installed" ] || export HOME="$work/home"
start_xvfb 1024x768x24 || { echo "access: FAILED: Xvfb did not start"; exit 1; }
echo "access: X server on $DISPLAY"

"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
launcher_pid=$!

# The game as a player lays it out: the executable with its folders, or
# the installed game where it is.
if [ -z "$installed" ]; then
  game="$work/game"
  mkdir -p "$game/daten"
  cp "$build/Trabolin" "$game/"
  cp -r "$build/musik" "$game/musik"
  exe="$game/Trabolin"; saves="$game/daten"
fi
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
  "$exe" >"$work/game.log" 2>&1 &
game_pid=$!

status=0
"$python" "$here/play-by-ear.py" --pid "$game_pid" --saves "$saves" || status=$?
if [ "$status" -ne 0 ]; then
  echo "access: the game said:"; sed 's/^/  /' "$work/game.log"
  kill -0 "$game_pid" 2>/dev/null || echo "access: the game is no longer running"
fi
exit "$status"
