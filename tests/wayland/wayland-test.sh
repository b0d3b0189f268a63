#!/usr/bin/env bash
# Plays the built game on Wayland, natively (QT_QPA_PLATFORM=wayland), in
# a weston of the test's own: weston runs on its X11 backend inside a
# private Xvfb, so xdotool types and clicks into it and Xvfb's frame buffer
# shows what the player sees. Where the windows lie comes from weston's
# scene graph (weston --debug, read with weston-debug scene-graph).
# Checks:
# - the greeting has the same client area as under X11, 306 x 313, below
#   a title bar of the dialog's own, and weston draws no frame around it;
# - that title bar shows the caption and nothing at its right end, where
#   the buttons of Qt's own title bar are (the main window's has them);
# - a saved 250 x 250 field, loaded through "Disk" -> "Laden", brings the
#   main window to the work area's size, wholly inside it (below weston's
#   panel).
# Usage: wayland-test.sh <build folder with Trabolin, daten/ and musik/>
# Exits 77 (skipped) only when a needed program is missing.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
# shellcheck source=tests/support/e2e.sh
. "$here/../support/e2e.sh" wayland

e2e_need weston weston-debug Xvfb xdotool xdpyinfo dbus-daemon
e2e_skip_if_lacking

weston_pid="" game_pid=""
e2e_processes=(weston_pid game_pid)
e2e_begin
e2e_session_bus
work=$e2e_work
game="$work/game"

fail() {
  echo "wayland: FAILED: $*"
  if [ -s "$work/game.log" ]; then echo "wayland: the game said:"; sed 's/^/  /' "$work/game.log"; fi
  if [ -s "$work/scene" ]; then echo "wayland: weston's scene graph:"; sed 's/^/  /' "$work/scene"; fi
  if [ -n "$weston_pid" ] && ! kill -0 "$weston_pid" 2>/dev/null; then
    echo "wayland: weston is no longer running; it said:"; sed 's/^/  /' "$work/weston.log"
  fi
  exit 1
}

# The game as a player lays it out, with a saved 250 x 250 field in daten/:
# the game file's eight header lines (columns, rows, mines, mode, flags,
# correct flags, bonus, solved), then value, changed and mine of every
# square, all covered and none mined, each line ending in CR LF.
e2e_game_folder "$build" "$game"
awk 'BEGIN {
  printf "250\r\n250\r\n0\r\n1\r\n0\r\n0\r\n0\r\n0\r\n"
  for (i = 0; i < 250 * 250; i++) printf "-127\r\n0\r\n0\r\n"
}' >"$game/daten/Save.dat"

# Xvfb keeps its screen in a file in XWD form, which the checks of what
# the player sees read.
mkdir "$work/fb"
e2e_start_xvfb 1024x768x24 -fbdir "$work/fb"

# weston on the X server, with its default shell (a 1024 x 768 output with
# a panel along its top) and a runtime folder of its own.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
socket=trabolin-test
weston --backend=x11-backend.so --use-pixman --width=1024 --height=768 --socket="$socket" \
  --no-config --idle-time=0 --debug >"$work/weston.log" 2>&1 &
weston_pid=$!
scene() { WAYLAND_DISPLAY=$socket weston-debug scene-graph >"$work/scene" 2>/dev/null; }
for _ in $(seq 100); do
  scene && grep -q 'panel for output' "$work/scene" && break
  kill -0 "$weston_pid" 2>/dev/null || fail "weston did not start"
  sleep 0.1
done
grep -q 'panel for output' "$work/scene" || fail "weston's panel did not come up"
# Keys go to the window under the pointer: weston's.
xdotool mousemove 1000 700

# The views of the game in the scene graph, one a line: "x1 y1 x2 y2".
# weston names each view's client by its process id.
game_views() {
  scene || return 0
  awk -v pid="$game_pid" '
    /^\tView [0-9]+ / { mine = ($0 ~ ("role xdg_toplevel, PID " pid ",")) }
    mine && /^\t\tposition:/ { gsub(/->/, " "); gsub(/[(),]/, " "); print $2, $3, $4, $5; mine = 0 }
  ' "$work/scene"
}
# The work area: the output less the panel along its top.
output_and_panel() {
  awk '
    /^Output / { output = 1 }
    output && /position:/ { gsub(/->/, " "); gsub(/[(),]/, " "); ox1 = $2; oy1 = $3; ox2 = $4; oy2 = $5; output = 0 }
    /panel for output/ { panel = 1 }
    panel && /position:/ { gsub(/->/, " "); gsub(/[(),]/, " "); py2 = $5; panel = 0 }
    END { print ox1, py2, ox2, oy2 }
  ' "$work/scene"
}

# The number of colours in a rectangle of the screen (x y width height),
# from Xvfb's frame buffer: an XWD file, 32 bits a pixel, whose pixels
# follow its header and colour table.
word() { od -An -t u4 --endian=big -j "$1" -N 4 "$work/fb/Xvfb_screen0" | tr -d ' '; }
colours() {
  local x=$1 y=$2 width=$3 height=$4 start line row
  start=$(($(word 0) + $(word 76) * 12))
  line=$(word 48)
  for ((row = y; row < y + height; row++)); do
    od -An -v -t x4 -w4 -j $((start + row * line + x * 4)) -N $((width * 4)) "$work/fb/Xvfb_screen0"
  done | sort -u | wc -l
}

step "starting the game on Wayland"
(cd "$game" && exec env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" \
  SDL_AUDIODRIVER=dummy ./Trabolin) >"$work/game.log" 2>&1 &
game_pid=$!

views=""
for _ in $(seq 150); do
  views=$(game_views)
  [ -n "$views" ] && break
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended"
  sleep 0.1
done
[ "$(wc -l <<<"$views")" -eq 1 ] || fail "not one window at start-up: $views"
# Let it settle: weston maps the dialog once it has drawn it.
sleep 1
views=$(game_views)
read -r x1 y1 x2 y2 <<<"$views"
step "the greeting lies at $x1,$y1, $((x2 - x1)) x $((y2 - y1))"
[ "$((x2 - x1))" -eq 306 ] && [ "$((y2 - y1))" -eq $((23 + 313)) ] \
  || fail "the greeting is $((x2 - x1)) x $((y2 - y1)), not 306 x 313 below a 23-pixel title bar"

# Its title bar: the caption at the left, nothing at the right end.
caption=$(colours "$x1" "$y1" 150 23)
right_end=$(colours $((x2 - 80)) "$y1" 80 23)
step "the greeting's title bar: $caption colours at the caption, $right_end at its right end"
[ "$caption" -gt 1 ] || fail "the greeting's title bar shows no caption"
[ "$right_end" -eq 1 ] || fail "the greeting's title bar shows something at its right end"

step "pressing OK"
xdotool key Return
for _ in $(seq 100); do
  views=$(game_views)
  if [ "$(wc -l <<<"$views")" -eq 1 ] && [ "$(cut -d' ' -f1-2 <<<"$views")" != "$x1 $y1" ]; then break; fi
  sleep 0.1
done
sleep 1
views=$(game_views)
[ "$(wc -l <<<"$views")" -eq 1 ] || fail "not one window after the greeting: $views"
read -r x1 y1 x2 y2 <<<"$views"
step "the main window lies at $x1,$y1, $((x2 - x1)) x $((y2 - y1))"
# Qt's own title bar on the main window, for comparison: its buttons.
right_end=$(colours $((x2 - 80)) "$y1" 80 23)
step "the main window's title bar (Qt's own): $right_end colours at its right end"
[ "$right_end" -gt 1 ] || fail "the check of a title bar's right end sees no buttons on Qt's own"

# The player clicks into the main window (its status bar) to work with it.
xdotool mousemove $((x1 + 300)) $((y2 - 12)) click 1
sleep 0.3

# Chooses the first item of the menu that lies the given number of menus
# to the right of the first, by keys, until the main window's width meets
# the test given ("-gt 900"), answering the message boxes that come; tried
# again while the menu does not answer. Leaves the window's place in x1 y1
# x2 y2.
choose_first_item() {
  local rights=$1 width_test=$2 attempt
  for attempt in 1 2 3; do
    xdotool key alt; sleep 0.4
    for _ in $(seq "$rights"); do xdotool key Right; sleep 0.3; done
    xdotool key Down; sleep 0.4
    xdotool key Return
    for _ in $(seq 50); do
      sleep 0.1
      views=$(game_views)
      # A message box (the ascending game announces its level): "OK".
      if [ "$(wc -l <<<"$views")" -gt 1 ]; then xdotool key Return; sleep 0.3; continue; fi
      read -r x1 y1 x2 y2 <<<"$views"
      # shellcheck disable=SC2086
      if [ -n "$views" ] && [ "$((x2 - x1))" $width_test ]; then
        sleep 1
        views=$(game_views)
        [ "$(wc -l <<<"$views")" -eq 1 ] || continue
        read -r x1 y1 x2 y2 <<<"$views"
        return 0
      fi
    done
    step "the menu did not answer yet (attempt $attempt); closing it and trying again"
    xdotool key Escape Escape; sleep 0.5
  done
  return 1
}

read -r ax1 ay1 ax2 ay2 < <(output_and_panel)
step "the work area: $ax1,$ay1 to $ax2,$ay2"
inside_work_area() {
  [ "$x1" -ge "$ax1" ] && [ "$y1" -ge "$ay1" ] && [ "$x2" -le "$ax2" ] && [ "$y2" -le "$ay2" ]
}

step "loading the saved 250 x 250 field through \"Disk\" -> \"Laden\""
choose_first_item 2 "-gt 900" || fail "\"Laden\" did not bring the 250 x 250 field"
step "the main window lies at $x1,$y1 to $x2,$y2"
inside_work_area || fail "the main window reaches out of the work area"
[ "$((x2 - x1))" -eq "$((ax2 - ax1))" ] && [ "$((y2 - y1))" -eq "$((ay2 - ay1))" ] \
  || fail "the main window does not fill the work area"

# A small field again: the window has its own size once more.
step "starting an ascending game (a one-square field) through \"Spielart\" -> \"Steigend\""
choose_first_item 1 "-lt 300" || fail "\"Steigend\" did not bring a small window"
step "the main window lies at $x1,$y1 to $x2,$y2"
inside_work_area || fail "the main window reaches out of the work area"
echo "1 passed, 0 failed"
