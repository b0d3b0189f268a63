#!/usr/bin/env bash
# Plays the built game as a player would, in a real X server: the greeting,
# a click on the start-up field, an ascending game through the menu, its
# first level solved and saved, and the way out through "ENDE"; then the
# game once more, where "Laden" brings the saved game back.
# Usage: play-smoke.sh <build folder with Trabolin, daten/ and musik/>
#    or: play-smoke.sh --installed <executable> <folder it keeps Save.dat in>
#        (an installed game; the caller sets HOME and XDG_DATA_HOME)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/support/e2e.sh
. "$here/../support/e2e.sh" smoke
installed=""
if [ "${1:-}" = "--installed" ]; then
  installed=1; exe=$2; saves=$3
else
  build=$(cd "$1" && pwd)
fi
e2e_need Xvfb xdotool xdpyinfo dbus-daemon
e2e_skip_if_lacking

game_pid=""
e2e_processes=(game_pid)
e2e_begin
e2e_session_bus
log="$e2e_work/game.log"
# The game as a player lays it out; an installed game is run where it is.
if [ -z "$installed" ]; then
  game="$e2e_work/game"
  e2e_game_folder "$build" "$game"
  exe="$game/Trabolin"; saves="$game/daten"
fi

# A display of our own, on a number Xvfb picks.
e2e_start_xvfb 1024x768x24

fail() {
  echo "smoke: FAILED: $*"
  if [ -s "$log" ]; then echo "smoke: the game said:"; sed 's/^/  /' "$log"; fi
  if [ -n "$game_pid" ] && ! kill -0 "$game_pid" 2>/dev/null; then echo "smoke: the game is no longer running"; fi
  if ! kill -0 "$xvfb_pid" 2>/dev/null; then echo "smoke: the X server is no longer running"
  elif ! xdpyinfo >/dev/null 2>&1; then echo "smoke: the X server runs but does not answer on $DISPLAY"; fi
  echo "smoke: windows: $(xdotool search --name '' 2>/dev/null | while read -r id; do printf '[%s] ' "$(xdotool getwindowname "$id" 2>/dev/null)"; done)"
  exit 1
}

# The visible windows of the game, one id a line.
windows() { xdotool search --all --onlyvisible --pid "$game_pid" --name '' 2>/dev/null || true; }

# Waits until the game shows a window whose title matches; prints its id.
wait_window() {
  local title=$1
  for _ in $(seq 150); do
    for id in $(windows); do
      if [[ "$(xdotool getwindowname "$id" 2>/dev/null)" =~ $title ]]; then echo "$id"; return 0; fi
    done
    sleep 0.1
  done
  return 1
}

geometry() { xdotool getwindowgeometry --shell "$1"; }

# Answers every message box that opens within the given seconds.
answer_boxes() {
  local main=$1 seconds=$2 answered=0
  for _ in $(seq $((seconds * 10))); do
    for id in $(windows); do
      if [ "$id" != "$main" ]; then
        step "answering \"$(xdotool getwindowname "$id" 2>/dev/null || true)\""
        xdotool key Return 2>/dev/null || true; answered=1; sleep 0.3; break
      fi
    done
    sleep 0.1
  done
  return 0
}

# Starts the game on the X server, whatever platform the environment
# names, so an inherited offscreen one cannot hide the game from it.
start_game() {
  QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$exe" >>"$log" 2>&1 &
  game_pid=$!
}

# The game's main window once the given window (the greeting) is there;
# prints its id.
find_main_window() {
  local info=$1 id
  for _ in $(seq 100); do
    for id in $(windows); do
      if [ "$id" != "$info" ]; then echo "$id"; return 0; fi
    done
    sleep 0.1
  done
  return 1
}

# The greeting: the information dialog comes alone, and OK brings the main
# window at its start-up size. Leaves its id in main and its geometry in X,
# Y, WIDTH, HEIGHT; the argument names the start in failures.
greet() {
  local which=$1 info
  info=$(wait_window '^Trabollin$') || fail "the information dialog did not appear ($which start)"
  step "the information dialog greets; pressing OK"
  [ "$(windows | wc -l)" -eq 1 ] || fail "the main window came before the greeting was closed ($which start)"
  xdotool key Return
  main=$(find_main_window "$info") || fail "the main window did not come on screen ($which start)"
  eval "$(geometry "$main")"
  step "main window at $X,$Y, $WIDTH x $HEIGHT"
  [ "$WIDTH" -eq 380 ] || fail "the start-up window is $WIDTH wide, not 380"
}

# Chooses a menu item by keys: Alt, Right as often as the first argument
# says, Down as often as the second, and Return; then runs the third (a
# command that waits for the item's effect) and tries again, up to three
# times, while it fails.
choose_from_menu() {
  local rights=$1 downs=$2 effect=$3 attempt
  for attempt in 1 2 3; do
    xdotool key alt; sleep 0.4
    for _ in $(seq "$rights"); do xdotool key Right; sleep 0.3; done
    for _ in $(seq "$downs"); do xdotool key Down; sleep 0.4; done
    xdotool key Return
    "$effect" && return 0
    step "the menu did not answer yet (attempt $attempt); closing it and trying again"
    xdotool key Escape Escape; sleep 0.5
  done
  return 1
}

# The main window has become a one-square field (message boxes answered).
# Leaves the window's geometry in X, Y, WIDTH, HEIGHT.
small_field() {
  sleep 1
  answer_boxes "$main" 1
  eval "$(geometry "$main")"
  [ "$WIDTH" -lt 300 ]
}

# A window besides the main one has come; leaves its id in farewell.
farewell_window() {
  local id
  sleep 0.5
  farewell=""
  for _ in $(seq 30); do
    for id in $(windows); do [ "$id" != "$main" ] && farewell=$id; done
    [ -n "$farewell" ] && return 0
    sleep 0.1
  done
  return 1
}

step "starting $exe"
start_game
greet first

# A square in the middle of the start-up field.
xdotool mousemove $((X + 6 * 24 + 12)) $((Y + 20 + 43 + 4 * 24 + 12)) click 1
answer_boxes "$main" 1

step "starting an ascending game through the menu"
choose_from_menu 1 1 small_field || fail "no one-square field after \"Steigend\""
step "one-square field: window at $X,$Y, $WIDTH x $HEIGHT"

step "solving the first level"
xdotool mousemove $((X + 12)) $((Y + 20 + 43 + 12)) click 1
for _ in $(seq 50); do [ -f "$saves/Save.dat" ] && break; sleep 0.1; done
answer_boxes "$main" 1
[ -f "$saves/Save.dat" ] || fail "no Save.dat after the first level"

lines=$(tr -d '\r' <"$saves/Save.dat" | wc -l)
mapfile -t value < <(tr -d '\r' <"$saves/Save.dat")
squares=$((value[0] * value[1]))
step "Save.dat: ${value[0]} x ${value[1]}, ${value[2]} mine(s), mode ${value[3]}, solved ${value[7]}"
{ [ "$squares" -eq 2 ] || [ "$squares" -eq 3 ]; } || fail "the second level is not 2 or 3 squares"
[ "$lines" -eq $((8 + 3 * squares)) ] || fail "Save.dat has $lines lines"
[ "${value[2]}" = 1 ] && [ "${value[3]}" = 1 ] && [ "${value[7]}" = 1 ] || fail "wrong header in Save.dat"
[ "$(tail -c 2 "$saves/Save.dat" | od -An -c | tr -d ' ')" = '\r\n' ] || fail "Save.dat does not end in CR LF"
# One-digit header lines and three lines a covered square: 48 bytes for 2 squares.
size=$(stat -c %s "$saves/Save.dat")
[ "$size" -eq $((24 + 12 * squares)) ] || fail "Save.dat has $size bytes for $squares squares"
saved=$(od -An -c "$saves/Save.dat")

step "leaving through ENDE"
choose_from_menu 0 2 farewell_window || fail "no information dialog at the end"
[ "$(xdotool getwindowname "$farewell")" = "Trabollin" ] || fail "the window at the end is not the information dialog"
step "the information dialog says goodbye; pressing OK"
sleep 0.3
for id in $(windows); do [ "$id" != "$main" ] && { xdotool key Return 2>/dev/null || true; }; done

for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game_pid" 2>/dev/null; then fail "the game is still running after ENDE"; fi
wait "$game_pid" && status=0 || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the game ended with status $status"
step "the game ended cleanly"

step "starting the game again to load the saved game"
start_game
greet second
step "loading through \"Disk\" -> \"Laden\""
choose_from_menu 2 1 small_field || fail "\"Laden\" did not bring back the saved field"
step "loaded field: window at $X,$Y, $WIDTH x $HEIGHT"
[ "$(od -An -c "$saves/Save.dat")" = "$saved" ] || fail "loading changed Save.dat"
e2e_end "$game_pid"
game_pid=""
echo "1 passed, 0 failed"
