#!/usr/bin/env bash
# The built game played with the real screen reader Orca listening: under a
# private X server with a window manager (openbox), a private D-Bus session,
# the accessibility bus of at-spi2-core and a speech-dispatcher of its own
# that speaks German into nothing, Orca runs at its default settings in
# German while xdotool presses keys. orca-by-ear.py reads what Orca speaks
# from its debug log and checks it, moment by moment.
# With --player, orca-player.py plays instead: a player who knows only
# what Orca says wins a field (options after the build folder go to it).
# Usage: orca-test.sh [--player] <build folder with Trabolin, daten/ and musik/> [options]
# Exits 77 (skipped) only when a needed program or module is missing, or
# the installed Orca is not one the test knows.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3
launcher=/usr/libexec/at-spi-bus-launcher
orca=/usr/bin/orca
voice_module=/usr/lib/speech-dispatcher-modules/sd_generic
# shellcheck source=tests/support/e2e.sh
. "$here/../support/e2e.sh" orca
# shellcheck source=tests/support/orca-session.sh
. "$here/../support/orca-session.sh"
inside=""
if [ "${1:-}" = "--inside" ]; then inside=1; shift; fi
player=()
script="orca-by-ear.py"
if [ "${1:-}" = "--player" ]; then player=(--player); script="orca-player.py"; shift; fi
build=$(cd "$1" && pwd)
shift

if [ -z "$inside" ]; then
  e2e_need Xvfb xdpyinfo xdotool dbus-run-session dbus-daemon dbus-send dbus-monitor openbox \
    setsid \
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
  # The Orcas this test knows (KNOWN_ORCAS in orca-by-ear.py); another
  # one skips it, saying which it is.
  orca_version=$("$python" "$here/orca-by-ear.py" --orca-version) || {
    status=$?; echo "$orca_version"; exit "$status"
  }
  step "Orca $orca_version"
  exec dbus-run-session -- bash "$0" --inside "${player[@]}" "$build" "$@"
fi

launcher_pid=""
wm_pid=""
speechd_pid=""
orca_pid=""
game_pid=""
# Ended last named first: the game, Orca, the voice, the window manager,
# the accessibility bus; then the X server.
e2e_processes=(launcher_pid wm_pid speechd_pid orca_pid game_pid)
e2e_begin
work=$e2e_work

# Orca can hang on its way out (end_surely); then the rest goes as in
# every such test.
# shellcheck disable=SC2317 # the EXIT trap
orca_cleanup() {
  end_surely "$game_pid"; game_pid=""
  end_surely "$orca_pid"; orca_pid=""
  end_surely "$speechd_pid"; speechd_pid=""
  e2e_cleanup
}
trap orca_cleanup EXIT
started=$(date +%s%N)

orca_home
orca_german
orca_silent_speech

e2e_start_xvfb 1024x768x24

"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
# shellcheck disable=SC2034 # ended through e2e_processes
launcher_pid=$!

# A window manager, so that windows become active and Orca follows them.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
# shellcheck disable=SC2034 # ended through e2e_processes
wm_pid=$!

orca_start_speech
step "X server on $DISPLAY, openbox, speech-dispatcher on $work/run/speechd.sock"

# Orca runs in a session of its own, with a pgrep that looks only there
# (orca_private_pgrep says why).
orca_private_pgrep
# start_orca LAYOUT: Orca in its desktop layout (the defaults it writes
# itself, Insert its key) or its laptop layout (Caps Lock its key, from a
# settings file written here), its log in orca-debug-LAYOUT.log, in a
# settings folder of the test's own (orca_settings).
start_orca() {
  local layout=$1 prefs="$work/orca-prefs-$1"
  orca_settings "$prefs"
  if [ "$layout" = laptop ]; then
    cat >"$prefs/user-settings.conf" <<'EOF'
{"general": {"keyboardLayout": 2, "orcaModifierKeys": ["Caps_Lock", "Shift_Lock"]},
 "pronunciations": {}, "keybindings": {},
 "profiles": {"default": {"profile": ["Default", "default"], "keyboardLayout": 2,
                          "orcaModifierKeys": ["Caps_Lock", "Shift_Lock"]}}}
EOF
  fi
  env "${german[@]}" PATH="$work/bin:$PATH" setsid "$orca" --user-prefs "$prefs" \
    --debug-file "$work/orca-debug-$layout.log" >"$work/orca-$layout.log" 2>&1 &
  orca_pid=$!
}

# The game as a player lays it out.
game="$work/game"
e2e_game_folder "$build" "$game"

# The game played with Orca in its desktop layout; then, with a new Orca in
# its laptop layout, where-am-I on the board once more. (ORCA_SERIES=N,
# from tools/orca-where-am-i-series.sh, plays the where-am-I series in both
# layouts instead.)
status=0
# The player plays in the desktop layout only.
layouts=(desktop laptop)
[ -z "${player[*]:-}" ] || layouts=(desktop)
for layout in "${layouts[@]}"; do
  step "Orca in its $layout layout"
  start_orca "$layout"
  layout_arg=(--layout "$layout")
  [ -z "${player[*]:-}" ] || layout_arg=()
  env "${german[@]}" "$python" "$here/$script" --log "$work/orca-debug-$layout.log" \
    --orca-pid "$orca_pid" --game "$game/Trabolin" --game-log "$work/game-$layout.log" \
    --game-pid-file "$work/game.pid" "${layout_arg[@]}" "$@" || status=$?
  # The game was started by the script; its id comes back so that it is
  # ended with the rest.
  [ ! -s "$work/game.pid" ] || game_pid=$(cat "$work/game.pid")
  if [ "$status" -ne 0 ]; then
    for log in "orca-$layout.log" speechd.log openbox.log "game-$layout.log"; do
      [ -s "$work/$log" ] || continue
      echo "orca: $log:"; tail -n 30 "$work/$log" | sed 's/^/  /'
    done
    kill -0 "$orca_pid" 2>/dev/null || echo "orca: Orca is no longer running"
  fi
  # ORCA_DEBUG_COPY=FILE keeps Orca's whole debug log for a closer look
  # (the laptop layout's in FILE.laptop).
  if [ -n "${ORCA_DEBUG_COPY:-}" ]; then
    copy=$ORCA_DEBUG_COPY
    [ "$layout" = desktop ] || copy="$copy.$layout"
    cp "$work/orca-debug-$layout.log" "$copy" && echo "orca: Orca's debug log: $copy"
  fi
  [ "$status" -eq 0 ] || break
  end_surely "$game_pid"; game_pid=""
  end_surely "$orca_pid"; orca_pid=""
done
tenths=$((($(date +%s%N) - started) / 100000000))
step "took $((tenths / 10)).$((tenths % 10)) s"
exit "$status"
