#!/usr/bin/env bash
# A screen reader turned on after the game: the built game starts on a
# fresh D-Bus session whose accessibility bus (at-spi2-core) says, in
# org.a11y.Status, that no assistive technology is wanted; Orca starts
# 3 s later, at its default settings in German, and must read the board's
# square on the next arrow key, without a restart of either.
# orca-late.py plays it and reads what Orca says from its debug log.
# Two desktops:
#   x11      the accessibility bus launched on the X server, which tells
#            its address in the root window's AT_SPI_BUS property;
#   wayland  a Wayland-like session: the bus launched with no X display,
#            so no root property, the game on the X server as under
#            XWayland; clients find the bus through the session bus only.
# Both with a private X server, openbox and a speech-dispatcher of the
# test's own that speaks into nothing (as orca-test.sh).
# Usage: orca-late-test.sh <build folder with Trabolin, daten/ and musik/> x11|wayland
# Exits 77 (skipped) only when a needed program or module is missing, or
# the installed Orca is not one the test knows.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3
launcher=/usr/libexec/at-spi-bus-launcher
orca=/usr/bin/orca
voice_module=/usr/lib/speech-dispatcher-modules/sd_generic
inside=""
if [ "${1:-}" = "--inside" ]; then inside=1; shift; fi
build=$(cd "$1" && pwd)
desktop=${2:-}
case "$desktop" in
  x11 | wayland) ;;
  *) echo "usage: $0 BUILD x11|wayland" >&2; exit 2 ;;
esac
# shellcheck source=tests/support/e2e.sh
. "$here/../support/e2e.sh" "orca-late-$desktop"
# shellcheck source=tests/support/orca-session.sh
. "$here/../support/orca-session.sh"

if [ -z "$inside" ]; then
  e2e_need Xvfb xdpyinfo xdotool xprop dbus-run-session dbus-daemon dbus-send openbox setsid \
    speech-dispatcher espeak-ng
  [ -x "$launcher" ] || e2e_lack "$launcher (at-spi2-core)"
  [ -x "$orca" ] || e2e_lack "$orca (orca)"
  [ -x "$voice_module" ] || e2e_lack "$voice_module (speech-dispatcher)"
  { [ -x "$python" ] && "$python" -c 'import pyatspi' 2>/dev/null; } ||
    e2e_lack "the Python module pyatspi for $python (python3-pyatspi)"
  [ -f /usr/share/locale/de/LC_MESSAGES/orca.mo ] || e2e_lack "Orca's German messages (orca)"
  has_german_locale ||
    { [ -f /usr/share/i18n/locales/de_DE ] && command -v localedef >/dev/null; } ||
    e2e_lack "the locale de_DE.UTF-8 or what makes it (locales)"
  e2e_skip_if_lacking
  orca_version=$("$python" "$here/orca-by-ear.py" --orca-version) || {
    status=$?; echo "$orca_version"; exit "$status"
  }
  step "Orca $orca_version"
  # A session bus of its own, fresh: nothing on it has ever asked for a
  # screen reader.
  exec dbus-run-session -- bash "$0" --inside "$@"
fi

launcher_pid=""
wm_pid=""
speechd_pid=""
orca_pid=""
game_pid=""
e2e_processes=(launcher_pid wm_pid speechd_pid orca_pid game_pid)
e2e_begin
work=$e2e_work

# shellcheck disable=SC2317 # the EXIT trap
late_cleanup() {
  # The game and Orca were started by orca-late.py, which leaves their ids.
  [ ! -s "$work/game.pid" ] || game_pid=$(cat "$work/game.pid")
  [ ! -s "$work/orca.pid" ] || orca_pid=$(cat "$work/orca.pid")
  end_surely "$game_pid"; game_pid=""
  end_surely "$orca_pid"; orca_pid=""
  end_surely "$speechd_pid"; speechd_pid=""
  e2e_cleanup
}
trap late_cleanup EXIT
started=$(date +%s%N)

# A home of its own, with no settings: the desktop's accessibility setting
# (toolkit-accessibility) is off, as for an account where Orca never ran.
orca_home
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY

orca_german
orca_silent_speech

e2e_start_xvfb 1024x768x24

# The accessibility bus, as the desktop starts it at log-in: on X11 with
# the X display, where the launcher leaves the bus's address in the root
# window's AT_SPI_BUS property; in the Wayland-like session without one.
if [ "$desktop" = x11 ]; then
  "$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
else
  env -u DISPLAY "$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
fi
# shellcheck disable=SC2034 # ended through e2e_processes
launcher_pid=$!
# Asked whether the name has an owner, not for the address: a call to the
# name before the launcher owns it would start a second launcher.
# shellcheck disable=SC2317 # called through e2e_wait
bus_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
e2e_wait 20 bus_up ||
  { echo "orca-late: FAILED: the accessibility bus did not start:"; cat "$work/launcher.log"; exit 1; }
# shellcheck disable=SC2317 # called through e2e_wait
root_property() { xprop -root AT_SPI_BUS 2>/dev/null | grep -q '^AT_SPI_BUS(STRING) = '; }
if [ "$desktop" = x11 ]; then
  e2e_wait 20 root_property ||
    { echo "orca-late: FAILED: the launcher left no AT_SPI_BUS property on the X root"; exit 1; }
  step "accessibility bus launched on $DISPLAY, its address in the root's AT_SPI_BUS property"
else
  if root_property; then
    echo "orca-late: FAILED: the root window has an AT_SPI_BUS property in the Wayland-like session"
    exit 1
  fi
  step "accessibility bus launched without an X display: no AT_SPI_BUS property on $DISPLAY"
fi

openbox --sm-disable >"$work/openbox.log" 2>&1 &
# shellcheck disable=SC2034 # ended through e2e_processes
wm_pid=$!

orca_start_speech

# Orca as orca-test.sh starts it (the reasons in orca-session.sh): its own settings
# folder with a customisation that writes the debug log a line at a time,
# in a session of its own with a pgrep that looks only there. orca-late.py
# starts it through this script when the moment comes.
orca_prefs="$work/orca-prefs"
orca_settings "$orca_prefs"
orca_private_pgrep
{
  echo '#!/bin/sh'
  printf 'exec env'
  printf ' %q' "${german[@]}" "PATH=$work/bin:$PATH" setsid "$orca" --user-prefs "$orca_prefs" \
    --debug-file "$work/orca-debug.log"
  printf ' >%q 2>&1\n' "$work/orca.log"
} >"$work/start-orca"
chmod +x "$work/start-orca"

game="$work/game"
e2e_game_folder "$build" "$game"

status=0
env "${german[@]}" "$python" "$here/orca-late.py" --desktop "$desktop" \
  --log "$work/orca-debug.log" --start-orca "$work/start-orca" --orca-pid-file "$work/orca.pid" \
  --game "$game/Trabolin" --game-log "$work/game.log" --game-pid-file "$work/game.pid" || status=$?
if [ "$status" -ne 0 ]; then
  for log in orca.log speechd.log openbox.log launcher.log game.log; do
    [ -s "$work/$log" ] || continue
    echo "orca-late: $log:"; tail -n 30 "$work/$log" | sed 's/^/  /'
  done
fi
if [ -n "${ORCA_DEBUG_COPY:-}" ]; then
  cp "$work/orca-debug.log" "$ORCA_DEBUG_COPY" && echo "orca-late: Orca's debug log: $ORCA_DEBUG_COPY"
fi
tenths=$((($(date +%s%N) - started) / 100000000))
step "took $((tenths / 10)).$((tenths % 10)) s"
exit "$status"
