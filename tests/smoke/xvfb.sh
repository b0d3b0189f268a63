# A private X server for a test script, on a display number Xvfb picks
# itself (so no two servers starting at once take the same number).
# Source this file, then:
#   start_xvfb [screen [options...]]
#                         starts Xvfb (default screen 1024x768x24) with any
#                         further Xvfb options, waits until it answers and
#                         exports DISPLAY; sets xvfb_pid
#   stop_xvfb             ends it and waits for it (safe to call twice)
# Needs Xvfb and xdpyinfo.

xvfb_pid=""

start_xvfb() {
  local screen=${1:-1024x768x24} numberfile number=""
  shift || true
  numberfile=$(mktemp)
  # Xvfb writes the number of the display it took to descriptor 3 once it
  # takes connections. Without -noreset the server starts afresh whenever
  # its last client leaves (the xdpyinfo below, a game that ended), and a
  # program connecting in that moment is turned away.
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset "$@" 3>"$numberfile" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    number=$(head -n 1 "$numberfile" 2>/dev/null || true)
    [ -n "$number" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$numberfile"
  if [ -z "$number" ] || ! DISPLAY=":$number" xdpyinfo >/dev/null 2>&1; then
    stop_xvfb
    return 1
  fi
  export DISPLAY=":$number"
}

stop_xvfb() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  fi
}
