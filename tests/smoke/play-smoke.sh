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
# shellcheck source=tests/smoke/xvfb.sh
. "$here/xvfb.sh"
installed=""
if [ "${1:-}" = "--installed" ]; then
  installed=1; exe=$2; saves=$3
else
  build=$(cd "$1" && pwd)
fi
for tool in Xvfb xdotool xdpyinfo; do
  command -v "$tool" >/dev/null || { echo "smoke: $tool is missing (tools/install-deps.sh --test installs it)"; exit 1; }
done

# The game as a player lays it out: the executable with its folders beside
# it. An installed game is run where it is; this folder holds only the log.
game=$(mktemp -d)
if [ -z "$installed" ]; then
  cp "$build/Trabolin" "$game/"
  cp -r "$build/musik" "$game/musik"
  mkdir -p "$game/daten"
  cp "$build/daten/Beschreibung.doc" "$game/daten/" 2>/dev/null || true
  exe="$game/Trabolin"; saves="$game/daten"
fi

game_pid=""
cleanup() {
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; wait "$game_pid" 2>/dev/null || true; fi
  stop_xvfb
  rm -rf "$game"
}
trap cleanup EXIT

# A display of our own, on a number Xvfb picks.
start_xvfb 1024x768x24 || { echo "smoke: Xvfb did not start"; exit 1; }
echo "smoke: X server on $DISPLAY"

step() { echo "smoke: $*"; }
fail() {
  echo "smoke: FAILED: $*"
  if [ -s "$game/out.log" ]; then echo "smoke: the game said:"; sed 's/^/  /' "$game/out.log"; fi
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

step "starting the game in $game"
# On the X server whatever platform the environment names, so an inherited
# offscreen one cannot hide the game from it.
QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$exe" >"$game/out.log" 2>&1 &
game_pid=$!

info=$(wait_window '^Trabollin$') || fail "the information dialog did not appear"
step "the information dialog greets; pressing OK"
[ "$(windows | wc -l)" -eq 1 ] || fail "the main window came before the greeting was closed"
xdotool key Return

main=""
for _ in $(seq 100); do
  for id in $(windows); do
    if [ "$id" != "$info" ]; then main=$id; fi
  done
  [ -n "$main" ] && break
  sleep 0.1
done
[ -n "$main" ] || fail "the main window did not come on screen"
eval "$(geometry "$main")"
step "main window at $X,$Y, $WIDTH x $HEIGHT"
[ "$WIDTH" -eq 380 ] || fail "the start-up window is $WIDTH wide, not 380"

# A square in the middle of the start-up field.
xdotool mousemove $((X + 6 * 24 + 12)) $((Y + 20 + 43 + 4 * 24 + 12)) click 1
answer_boxes "$main" 1

# Chooses the first item of a menu by keys: Alt, then Right as often as
# given, Down and Return; tried again while the main window has not become
# a one-square field. Leaves the window's geometry in X, Y, WIDTH, HEIGHT.
choose_first_item_for_a_small_field() {
  local rights=$1 attempt
  for attempt in 1 2 3; do
    xdotool key alt; sleep 0.4
    for _ in $(seq "$rights"); do xdotool key Right; sleep 0.3; done
    xdotool key Down; sleep 0.4
    xdotool key Return; sleep 1
    answer_boxes "$main" 1
    eval "$(geometry "$main")"
    [ "$WIDTH" -lt 300 ] && return 0
    step "the menu did not answer yet (attempt $attempt); closing it and trying again"
    xdotool key Escape Escape; sleep 0.5
  done
}

step "starting an ascending game through the menu"
choose_first_item_for_a_small_field 1
step "one-square field: window at $X,$Y, $WIDTH x $HEIGHT"
[ "$WIDTH" -lt 300 ] || fail "no one-square field after \"Steigend\""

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
farewell=""
for attempt in 1 2 3; do
  xdotool key alt; sleep 0.4
  xdotool key Down; sleep 0.4
  xdotool key Down; sleep 0.3
  xdotool key Return; sleep 0.5
  for _ in $(seq 30); do
    for id in $(windows); do [ "$id" != "$main" ] && farewell=$id; done
    [ -n "$farewell" ] && break
    sleep 0.1
  done
  [ -n "$farewell" ] && break
  step "the menu did not answer yet (attempt $attempt); closing it and trying again"
  xdotool key Escape Escape; sleep 0.5
done
[ -n "$farewell" ] || fail "no information dialog at the end"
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
SDL_AUDIODRIVER=dummy "$exe" >>"$game/out.log" 2>&1 &
game_pid=$!
info=$(wait_window '^Trabollin$') || fail "the information dialog did not appear the second time"
xdotool key Return
main=""
for _ in $(seq 100); do
  for id in $(windows); do [ "$id" != "$info" ] && main=$id; done
  [ -n "$main" ] && break
  sleep 0.1
done
[ -n "$main" ] || fail "the main window did not come on screen the second time"
eval "$(geometry "$main")"
[ "$WIDTH" -eq 380 ] || fail "the start-up window is $WIDTH wide, not 380"
step "loading through \"Disk\" -> \"Laden\""
choose_first_item_for_a_small_field 2
step "loaded field: window at $X,$Y, $WIDTH x $HEIGHT"
[ "$WIDTH" -lt 300 ] || fail "\"Laden\" did not bring back the saved field"
[ "$(od -An -c "$saves/Save.dat")" = "$saved" ] || fail "loading changed Save.dat"
kill "$game_pid"; wait "$game_pid" 2>/dev/null || true
game_pid=""
echo "1 passed, 0 failed"
