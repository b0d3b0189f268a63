# shellcheck shell=bash disable=SC2154 # work comes from the test, e2e_name from e2e.sh
# What the tests with the real screen reader Orca (orca-test.sh,
# orca-late-test.sh) set up alike, sourced after e2e.sh. Only functions;
# those that make files call for $work, the folder e2e_begin made.
#   has_german_locale     whether the system has de_DE.UTF-8
#   end_surely PID        ends a process; one that does not end within a
#                         few seconds of being asked is killed (Orca can
#                         hang on its way out)
#   orca_home             a home of the test's own, with no settings: Orca
#                         finds none and writes its defaults there, and
#                         nothing any program writes leaves $work
#   orca_german           German for the programs started later, in the
#                         array german (made here without a German locale)
#   orca_silent_speech    no sound reaches a device, and a speech-dispatcher
#                         configuration with one German voice that speaks
#                         into nothing
#   orca_start_speech     starts that speech-dispatcher (speechd_pid)
#   orca_settings DIR     Orca's settings folder DIR, with the customisation
#                         that writes its debug log a line at a time
#   orca_private_pgrep    a pgrep on $work/bin that looks only in the
#                         session of the program started with it

has_german_locale() { locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\{0,1\}8'; }

end_surely() {
  local pid=$1 _
  [ -n "$pid" ] || return 0
  kill "$pid" 2>/dev/null || return 0
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

orca_home() {
  mkdir -m 700 "$work/run" "$work/home" "$work/tmp"
  export HOME="$work/home" XDG_RUNTIME_DIR="$work/run" TMPDIR="$work/tmp"
  export XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
  export XDG_CACHE_HOME="$work/home/.cache" XDG_STATE_HOME="$work/home/.local/state"
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME"
}

orca_german() {
  if ! has_german_locale; then
    mkdir -p "$work/locale"
    localedef -i de_DE -f UTF-8 "$work/locale/de_DE.UTF-8" >"$work/localedef.log" 2>&1 ||
      { echo "$e2e_name: FAILED: the locale de_DE.UTF-8 could not be made:"
        cat "$work/localedef.log"; exit 1; }
    export LOCPATH="$work/locale"
  fi
  # Given only to the programs started with it; the test's shell stays as
  # it is.
  german=(LANG=de_DE.UTF-8 LANGUAGE=de_DE.UTF-8 LC_ALL= LC_MESSAGES=)
}

orca_silent_speech() {
  # ALSA knows only a null device, PulseAudio clients find no server.
  cat >"$work/alsa.conf" <<'EOF'
pcm.!default { type null }
pcm.null { type null }
ctl.!default { type hw card 0 }
EOF
  export ALSA_CONFIG_PATH="$work/alsa.conf" PULSE_SERVER="unix:$work/run/no-sound-server"
  # One voice, espeak-ng writing its sound to /dev/null, on a socket in the
  # work folder; Orca is sent there, and a speech-dispatcher it might start
  # itself would read the same settings.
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
}

orca_start_speech() {
  env "${german[@]}" speech-dispatcher --run-single --timeout 0 --config-dir "$speechd_conf" \
    --socket-path "$work/run/speechd.sock" --log-dir "$work/speechd-log" \
    --pid-file "$work/run/speechd.pid" >"$work/speechd.log" 2>&1 &
  # shellcheck disable=SC2034 # ended by the test
  speechd_pid=$!
  e2e_wait 10 test -S "$work/run/speechd.sock" || {
    echo "$e2e_name: FAILED: speech-dispatcher did not start:"
    sed 's/^/  /' "$work/speechd.log"; exit 1
  }
}

# Orca as installed, in a settings folder of the test's own (--user-prefs),
# writing its debug log (--debug-file). Orca opens that log block-buffered,
# and neither PYTHONUNBUFFERED nor python -u reaches a file it opens
# itself, and Orca has no setting for it. So the settings folder holds
# Orca's customisation file, which Orca runs as it starts: the log is
# written a line at a time, to be read while Orca runs, and at the level
# that tells what Orca says and what it is told (INFO), not every detail
# that --debug-file turns on.
orca_settings() {
  mkdir -p "$1"
  cat >"$1/orca-customizations.py" <<'EOF'
from orca import debug
debug.debugFile.reconfigure(line_buffering=True)
debug.debugLevel = debug.LEVEL_INFO
EOF
}

# Orca does not start while pgrep finds another "orca" of the same user,
# and --replace would kill that one: the desktop's screen reader, or the
# Orca of a test run beside this one. So Orca runs in a session of its own
# (setsid), and the pgrep on its PATH looks in that session only. (Without
# pgrep, Orca finds no other Orca anyway.)
orca_private_pgrep() {
  mkdir -p "$work/bin"
  if command -v pgrep >/dev/null; then
    printf '#!/bin/sh\nexec %s -s 0 "$@"\n' "$(command -v pgrep)" >"$work/bin/pgrep"
    chmod +x "$work/bin/pgrep"
  fi
}
