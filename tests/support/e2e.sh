# shellcheck shell=bash
# What the scripts that play the real game share: one way with a missing
# program, a temporary folder that goes with the script, the game laid out
# there as a player lays it out, a private X server (xvfb.sh), and a D-Bus
# session bus of the test's own or, said plainly, none.
# Source this file with the word the test's lines start with:
#   . tests/support/e2e.sh smoke
# then:
#   e2e_need COMMAND...   notes each command that is not on the PATH
#   e2e_lack WHAT         notes something else that is missing (a file, a
#                         module), named as the line should name it
#   e2e_skip_if_lacking   with anything noted, says in one line what is
#                         missing and ends the script with status 77, which
#                         ctest counts as skipped (SKIP_RETURN_CODE 77)
#   e2e_begin             makes the temporary folder, e2e_work; on any way
#                         out of the script the processes whose ids stand in
#                         the variables e2e_processes names are ended (the
#                         last named first), then the X server, and the
#                         folder is removed
#   e2e_game_folder BUILD FOLDER
#                         lays the built game out in FOLDER: the executable
#                         with musik/ and daten/ (the description, never a
#                         saved game from the build) beside it
#   e2e_start_xvfb [screen [options...]]
#                         start_xvfb, saying on which display, or failing
#                         the test with one line
#   e2e_session_bus       after e2e_begin: a session bus of the test's own
#                         (dbus-daemon; e2e_need dbus-daemon first) for the
#                         programs the script starts from then on, ended
#                         with the script
#   e2e_no_session_bus    tells the programs the script starts from then on
#                         that there is no session bus
#   e2e_end PID...        ends those processes and waits for them
#   e2e_wait SECONDS COMMAND...
#                         runs COMMAND until it succeeds (again every
#                         tenth of a second), at most SECONDS long; fails
#                         when the time is up
#   step WORDS...         one line of the test's progress

e2e_name=$1
e2e_missing=()
e2e_processes=()
e2e_work=""
e2e_bus_pid=""

# shellcheck source=tests/smoke/xvfb.sh
. "$(dirname "${BASH_SOURCE[0]}")/../smoke/xvfb.sh"

e2e_need() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || e2e_missing+=("$tool")
  done
}

e2e_lack() { e2e_missing+=("$1"); }

e2e_skip_if_lacking() {
  [ ${#e2e_missing[@]} -eq 0 ] && return 0
  local list them=them
  list=$(printf ', %s' "${e2e_missing[@]}")
  [ ${#e2e_missing[@]} -gt 1 ] || them=it
  echo "$e2e_name: SKIPPED, missing: ${list:2} (tools/install-deps.sh --test installs $them)"
  exit 77
}

e2e_end() {
  local pid
  for pid in "$@"; do
    [ -n "$pid" ] || continue
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}

e2e_wait() {
  local deadline=$((SECONDS + $1))
  shift
  while :; do
    "$@" && return 0
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

e2e_cleanup() {
  local i name
  for ((i = ${#e2e_processes[@]} - 1; i >= 0; i--)); do
    name=${e2e_processes[i]}
    e2e_end "${!name:-}"
  done
  e2e_end "$e2e_bus_pid"
  stop_xvfb
  [ -z "$e2e_work" ] || rm -rf "$e2e_work"
}

e2e_begin() {
  e2e_work=$(mktemp -d)
  trap e2e_cleanup EXIT
}

e2e_game_folder() {
  local build=$1 folder=$2
  mkdir -p "$folder/daten"
  cp "$build/Trabolin" "$folder/"
  cp -r "$build/musik" "$folder/musik"
  if [ -f "$build/daten/Beschreibung.doc" ]; then cp "$build/daten/Beschreibung.doc" "$folder/daten/"; fi
}

e2e_start_xvfb() {
  start_xvfb "$@" || { echo "$e2e_name: FAILED: Xvfb did not start"; exit 1; }
  step "X server on $DISPLAY"
}

step() { echo "$e2e_name: $*"; }

# The session bus. Where DBUS_SESSION_BUS_ADDRESS is not set, libdbus (in
# Qt and SDL) takes the bus at $XDG_RUNTIME_DIR/bus, and else autolaunches
# one through dbus-launch (dbus-x11), which writes ~/.dbus/session-bus/
# into the home folder and leaves a dbus-daemon running after the test. So
# a test always sets it: to a bus of its own, or to none.
#
# The test's own bus has no service files: nothing is started on demand on
# it, so what runs on it is what the test starts, whatever else this
# machine has installed.
e2e_session_bus() {
  local config="$e2e_work/session-bus.conf" addressfile="$e2e_work/session-bus.address" address=""
  printf '%s\n' \
    '<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"' \
    ' "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">' \
    '<busconfig>' \
    '  <type>session</type>' \
    "  <listen>unix:path=$e2e_work/session-bus</listen>" \
    '  <auth>EXTERNAL</auth>' \
    '  <policy context="default">' \
    '    <allow send_destination="*" eavesdrop="true"/>' \
    '    <allow eavesdrop="true"/>' \
    '    <allow own="*"/>' \
    '  </policy>' \
    '</busconfig>' >"$config"
  # dbus-daemon writes its address to descriptor 3 once it takes connections.
  dbus-daemon --config-file="$config" --nofork --nopidfile --print-address=3 \
    3>"$addressfile" >"$e2e_work/session-bus.log" 2>&1 &
  e2e_bus_pid=$!
  for _ in $(seq 300); do
    address=$(head -n 1 "$addressfile" 2>/dev/null || true)
    [ -n "$address" ] && break
    kill -0 "$e2e_bus_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$address" ]; then
    echo "$e2e_name: FAILED: the session bus (dbus-daemon) did not start; it said:"
    sed 's/^/  /' "$e2e_work/session-bus.log"
    exit 1
  fi
  export DBUS_SESSION_BUS_ADDRESS=$address
  step "a session bus of its own at $address"
}

# No session bus, in an address that every D-Bus library reads and that
# leads nowhere: a socket below /nonexistent, the folder Debian keeps for
# what must not exist (the window tests use the same one, in
# tests/ui/CMakeLists.txt). libdbus 1.14 (Debian 12) has no word for "no
# bus": it refuses "disabled:" as an address of an unknown kind.
e2e_no_session_bus() {
  export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/trabolin-tests/no-session-bus
}
