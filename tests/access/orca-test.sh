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
inside=""
if [ "${1:-}" = "--inside" ]; then inside=1; shift; fi
player=()
script="orca-by-ear.py"
if [ "${1:-}" = "--player" ]; then player=(--player); script="orca-player.py"; shift; fi
build=$(cd "$1" && pwd)
shift

has_german_locale() { locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\{0,1\}8'; }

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

# Orca can hang on its way out; whatever does not end within a few seconds
# of being asked is killed, and then the rest goes as in every such test.
# shellcheck disable=SC2317 # called from the EXIT trap
end_surely() {
  local pid=$1 _
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || return 0
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
# shellcheck disable=SC2317 # the EXIT trap
orca_cleanup() {
  end_surely "$game_pid"; game_pid=""
  end_surely "$orca_pid"; orca_pid=""
  end_surely "$speechd_pid"; speechd_pid=""
  e2e_cleanup
}
trap orca_cleanup EXIT
started=$(date +%s%N)

# A home of its own: Orca finds no settings and writes its defaults there,
# and nothing any program here writes leaves the work folder.
mkdir -m 700 "$work/run" "$work/home" "$work/tmp"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" TMPDIR="$work/tmp"
export XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache" XDG_STATE_HOME="$work/home/.local/state"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"

# German, made here when the system has no German locale.
if ! has_german_locale; then
  mkdir -p "$work/locale"
  localedef -i de_DE -f UTF-8 "$work/locale/de_DE.UTF-8" >"$work/localedef.log" 2>&1 ||
    { echo "orca: FAILED: the locale de_DE.UTF-8 could not be made:"; cat "$work/localedef.log"
      exit 1; }
  export LOCPATH="$work/locale"
fi
# Given only to the programs started below; this shell stays as it is.
german=(LANG=de_DE.UTF-8 LANGUAGE=de_DE.UTF-8 LC_ALL= LC_MESSAGES=)

# No sound reaches a device: ALSA knows only a null device, PulseAudio
# clients find no server.
cat >"$work/alsa.conf" <<'EOF'
pcm.!default { type null }
pcm.null { type null }
ctl.!default { type hw card 0 }
EOF
export ALSA_CONFIG_PATH="$work/alsa.conf" PULSE_SERVER="unix:$work/run/no-sound-server"

# A speech-dispatcher of its own: one voice, espeak-ng writing its sound to
# /dev/null, on a socket in the work folder; Orca is sent there, and a
# speech-dispatcher it might start itself would read the same settings.
speechd_conf="$XDG_CONFIG_HOME/speech-dispatcher"
mkdir -p "$speechd_conf/modules" "$work/speechd-log"
cat >"$speechd_conf/speechd.conf" <<'EOF'
LogLevel 3
DefaultVolume 100
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "silent-espeak-ng" "sd_generic" "silent-espeak-ng.conf"
DefaultModule silent-espeak-ng
DefaultLanguage "de"
EOF
cat >"$speechd_conf/modules/silent-espeak-ng.conf" <<'EOF'
GenericExecuteSynth \
"printf %s \'$DATA\' | espeak-ng -v $VOICE -s $RATE -p $PITCH -w /dev/null --stdin"
GenericCmdDependency "espeak-ng"
GenericLanguage "de" "de" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "de" "MALE1" "de"
AddVoice "en" "MALE1" "en"
EOF
export SPEECHD_ADDRESS="unix_socket:$work/run/speechd.sock"

e2e_start_xvfb 1024x768x24

"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
# shellcheck disable=SC2034 # ended through e2e_processes
launcher_pid=$!

# A window manager, so that windows become active and Orca follows them.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
# shellcheck disable=SC2034 # ended through e2e_processes
wm_pid=$!

env "${german[@]}" speech-dispatcher --run-single --timeout 0 --config-dir "$speechd_conf" \
  --socket-path "$work/run/speechd.sock" --log-dir "$work/speechd-log" \
  --pid-file "$work/run/speechd.pid" >"$work/speechd.log" 2>&1 &
speechd_pid=$!
for _ in $(seq 100); do [ -S "$work/run/speechd.sock" ] && break; sleep 0.1; done
[ -S "$work/run/speechd.sock" ] || {
  echo "orca: FAILED: speech-dispatcher did not start:"; sed 's/^/  /' "$work/speechd.log"; exit 1
}
step "X server on $DISPLAY, openbox, speech-dispatcher on $work/run/speechd.sock"

# Orca as installed, in a settings folder of the test's own (--user-prefs),
# writing its debug log (--debug-file). Orca opens that log block-buffered,
# and neither PYTHONUNBUFFERED nor python -u reaches a file it opens
# itself, and Orca has no setting for it. So the settings folder holds
# Orca's customisation file, which Orca runs as it starts: the log is
# written a line at a time, to be read while Orca runs, and at the level
# that tells what Orca says and what it is told (INFO), not every detail
# that --debug-file turns on.
# Orca does not start while pgrep finds another "orca" of the same user,
# and --replace would kill that one: the desktop's screen reader, or the
# Orca of a test run beside this one. So Orca runs in a session of its own
# (setsid), and the pgrep on its PATH looks in that session only. (Without
# pgrep, Orca finds no other Orca anyway.)
mkdir -p "$work/bin"
if command -v pgrep >/dev/null; then
  printf '#!/bin/sh\nexec %s -s 0 "$@"\n' "$(command -v pgrep)" >"$work/bin/pgrep"
  chmod +x "$work/bin/pgrep"
fi
# start_orca LAYOUT: Orca in its desktop layout (the defaults it writes
# itself, Insert its key) or its laptop layout (Caps Lock its key, from a
# settings file written here), its log in orca-debug-LAYOUT.log.
start_orca() {
  local layout=$1 prefs="$work/orca-prefs-$1"
  mkdir -p "$prefs"
  cat >"$prefs/orca-customizations.py" <<'EOF'
from orca import debug
debug.debugFile.reconfigure(line_buffering=True)
debug.debugLevel = debug.LEVEL_INFO
EOF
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
