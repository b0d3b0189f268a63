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
# shellcheck source=tests/support/e2e.sh
. "$here/../support/e2e.sh" access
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
  e2e_need Xvfb xdpyinfo xdotool dbus-run-session dbus-daemon
  [ -x "$launcher" ] || e2e_lack "$launcher (at-spi2-core)"
  { [ -x "$python" ] && "$python" -c 'import pyatspi' 2>/dev/null; } ||
    e2e_lack "the Python module pyatspi for $python (python3-pyatspi)"
  e2e_skip_if_lacking
  # A D-Bus session of our own, ended with this script.
  exec dbus-run-session -- bash "$0" --inside "$@"
fi

# The launcher, ended after the game, ends the accessibility bus and the
# registry it started.
launcher_pid=""
game_pid=""
e2e_processes=(launcher_pid game_pid)
e2e_begin
work=$e2e_work

# Everything the session writes stays in the work folder; an installed
# game keeps its player's home.
mkdir -m 700 "$work/run" "$work/home"
export XDG_RUNTIME_DIR="$work/run"
[ -n "$installed" ] || export HOME="$work/home"
e2e_start_xvfb 1024x768x24

"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
# shellcheck disable=SC2034 # ended through e2e_processes
launcher_pid=$!

# The game as a player lays it out: the executable with its folders, or
# the installed game where it is.
if [ -z "$installed" ]; then
  game="$work/game"
  e2e_game_folder "$build" "$game"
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
