#!/usr/bin/env bash
# The built game played by ear and by keyboard alone, as a player with a
# screen reader plays it: under a private X server with a window manager
# (openbox), a private D-Bus session and the accessibility bus of
# at-spi2-core, a client (python3-pyatspi) reads what the game tells a
# screen reader while xdotool presses keys. No mouse event is sent, and the
# test never moves the keyboard focus itself: the window manager gives it
# as on a desktop. play-by-ear.py holds the steps.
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
  e2e_need Xvfb xdpyinfo xprop xdotool dbus-run-session dbus-daemon openbox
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
wm_pid=""
game_pid=""
# Ended last named first: the game, the window manager, the accessibility
# bus; then the X server.
e2e_processes=(launcher_pid wm_pid game_pid)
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

# A window manager, as on a player's desktop: it gives the keyboard to a
# window that maps and, when a message closes, back to the window below.
# The game starts once openbox manages the screen: its check window on the
# root window (_NET_SUPPORTING_WM_CHECK) names it. Its settings are the
# system's (no player's own), and what it writes stays in the work folder.
mkdir -p "$work/openbox/config" "$work/openbox/cache"
XDG_CONFIG_HOME="$work/openbox/config" XDG_CACHE_HOME="$work/openbox/cache" \
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
wm_running() {
  local check
  check=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null) || return 1
  case $check in *"window id # "*) ;; *) return 1 ;; esac
  xprop -id "${check##*# }" -notype _NET_WM_NAME 2>/dev/null | grep -q '"Openbox"'
}
for _ in $(seq 300); do
  wm_running && break
  kill -0 "$wm_pid" 2>/dev/null || break
  sleep 0.1
done
wm_running || {
  echo "access: FAILED: openbox did not take the screen within 30 s:"
  sed 's/^/  /' "$work/openbox.log"; exit 1
}
step "openbox manages the screen"

# The game as a player lays it out: the executable with its folders, or
# the installed game where it is.
if [ -z "$installed" ]; then
  game="$work/game"
  e2e_game_folder "$build" "$game"
  exe="$game/Trabolin"; saves="$game/daten"
fi
# Where Qt's GTK platform theme is installed (qt6-gtk-platformtheme, which
# Qt picks by itself on GNOME), the game runs with it, since the theme
# loads GTK and GTK its own accessibility bridge.
theme=()
for plugin in /usr/lib/*/qt6/plugins/platformthemes/libqgtk3.so; do
  if [ -e "$plugin" ]; then theme=(QT_QPA_PLATFORMTHEME=gtk3); fi
done
[ -z "${theme[*]:-}" ] || step "with Qt's GTK platform theme"
env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "${theme[@]}" \
  "$exe" >"$work/game.log" 2>&1 &
game_pid=$!

status=0
"$python" "$here/play-by-ear.py" --pid "$game_pid" --saves "$saves" || status=$?
if [ "$status" -ne 0 ]; then
  echo "access: the game said:"; sed 's/^/  /' "$work/game.log"
  if [ -s "$work/openbox.log" ]; then echo "access: openbox said:"; sed 's/^/  /' "$work/openbox.log"; fi
  kill -0 "$game_pid" 2>/dev/null || echo "access: the game is no longer running"
fi
exit "$status"
