#!/usr/bin/env bash
# Plays the built game as a player would, in a real X server: the greeting,
# a click on the start-up field, an ascending game through the menu, its
# first level solved and saved, and the way out through "ENDE"; then the
# game once more, where "Laden" brings the saved game back.
# Every step waits for what it needs (a window, the keyboard, a square's
# new look, a file), and the game has the keyboard before any key is typed.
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
e2e_need Xvfb xdotool xdpyinfo xprop xwininfo dbus-daemon
e2e_skip_if_lacking

game_pid=""
e2e_processes=(game_pid)
e2e_begin
e2e_session_bus
log="$e2e_work/game.log"
# How long a step may wait for what it needs, in seconds: long enough for
# a machine busy with other work.
limit=60
# The game as a player lays it out; an installed game is run where it is.
if [ -z "$installed" ]; then
  game="$e2e_work/game"
  e2e_game_folder "$build" "$game"
  exe="$game/Trabolin"; saves="$game/daten"
fi

# A display of our own, on a number Xvfb picks. Its screen is kept in a
# file (XWD form), where the test sees a square change; it repeats no key
# that xdotool holds (-r). It runs no window manager: the game gives its
# windows the keyboard itself.
mkdir "$e2e_work/fb"
e2e_start_xvfb 1024x768x24 -fbdir "$e2e_work/fb" -r

fail() {
  echo "smoke: FAILED: $*"
  if [ -s "$log" ]; then echo "smoke: the game said:"; sed 's/^/  /' "$log"; fi
  if [ -n "$game_pid" ] && ! kill -0 "$game_pid" 2>/dev/null; then echo "smoke: the game is no longer running"; fi
  if ! kill -0 "$xvfb_pid" 2>/dev/null; then echo "smoke: the X server is no longer running"
  elif ! xdpyinfo >/dev/null 2>&1; then echo "smoke: the X server runs but does not answer on $DISPLAY"; fi
  echo "smoke: windows: $(xdotool search --name '' 2>/dev/null | while read -r id; do printf '[%s] ' "$(xdotool getwindowname "$id" 2>/dev/null)"; done)"
  echo "smoke: the keyboard is with: $(focus)"
  exit 1
}

# The visible windows of the game, one id a line; its menus, and its other
# windows (the main window, dialogs, message boxes). Qt shows its menus and
# tooltips as popups that no window manager would handle (override-redirect
# on X). A menu is told by that, not by its window type: one opened around
# a message box came with the type of a normal window, and was taken for a
# box that never got the keyboard. A tooltip is neither menu nor window.
all_windows() { xdotool search --all --onlyvisible --pid "$game_pid" --name '' 2>/dev/null || true; }
is_popup() { xwininfo -id "$1" 2>/dev/null | grep -q 'Override Redirect State: yes'; }
is_tooltip() { xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_TOOLTIP'; }
menus() {
  local id
  for id in $(all_windows); do if is_popup "$id" && ! is_tooltip "$id"; then echo "$id"; fi; done
}
windows() {
  local id
  for id in $(all_windows); do if ! is_popup "$id"; then echo "$id"; fi; done
}
count() { if [ -n "$1" ]; then wc -l <<<"$1"; else echo 0; fi; }
name() { xdotool getwindowname "$1" 2>/dev/null || true; }
geometry() { xdotool getwindowgeometry --shell "$1"; }
game_runs() { kill -0 "$game_pid" 2>/dev/null || fail "the game ended"; }

# The window that has the X keyboard focus, and its title.
focus() {
  local id
  id=$(xdotool getwindowfocus -f 2>/dev/null) || { echo "no window"; return; }
  echo "$id [$(name "$id")]"
}
has_keyboard() { [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$1" ]; }
# Where the pointer is: "x y window".
pointer() { (eval "$(xdotool getmouselocation --shell)" && echo "$X $Y $WINDOW"); }

# Types into the window with the given id (named in the second argument)
# once it has the keyboard: xdotool's command given with its keys.
type_keys() {
  local id=$1 what=$2
  shift 2
  e2e_wait "$limit" has_keyboard "$id" || fail "$what does not get the keyboard; it is with: $(focus)"
  xdotool "$@"
}

# Waits until the game shows a window whose title matches; leaves its id
# in found.
window_titled() {
  local id
  game_runs
  for id in $(windows); do
    if [[ "$(name "$id")" =~ $1 ]]; then found=$id; return 0; fi
  done
  return 1
}

# The message boxes: the game's windows besides the main window.
boxes() { windows | grep -vx "$main" || true; }
# The message box that has the keyboard, if one has; leaves its id in box
# (empty once no box is left on the screen).
box_with_keyboard() {
  local id
  box=""
  for id in $(boxes); do if has_keyboard "$id"; then box=$id; return 0; fi; done
  [ -z "$(boxes)" ]
}
# Waits until the test given (a command) holds with the main window alone
# on the screen and with the keyboard, answering each message box that
# comes meanwhile with Return. A box is answered once it has the keyboard
# (one just put on the screen gets it a moment later), and where boxes lie
# over one another, the one with the keyboard is answered first. Leaves the
# main window's geometry in X, Y, WIDTH, HEIGHT.
answered() {
  game_runs
  if [ -n "$(boxes)" ]; then
    e2e_wait "$limit" box_with_keyboard \
      || fail "no message box gets the keyboard; it is with: $(focus); the boxes: $(boxes | tr '\n' ' ')"
    [ -n "$box" ] || return 1
    step "answering \"$(name "$box")\""
    xdotool key Return
    # shellcheck disable=SC2317 # called through e2e_wait
    box_gone() { ! windows | grep -qx "$box"; }
    e2e_wait "$limit" box_gone || fail "the message box stayed after Return"
    return 1
  fi
  [ -z "$(menus)" ] && has_keyboard "$main" || return 1
  eval "$(geometry "$main")"
  "$@"
}
wait_answering() { e2e_wait "$limit" answered "$@"; }

# Starts the game on the X server, whatever platform the environment
# names, so an inherited offscreen one cannot hide the game from it.
start_game() {
  QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$exe" >>"$log" 2>&1 &
  game_pid=$!
}

# The greeting: the information dialog comes alone, and OK brings the main
# window at its start-up size, with the keyboard. Leaves its id in main and
# its geometry in X, Y, WIDTH, HEIGHT; the argument names the start in
# failures.
greet() {
  local which=$1 info
  e2e_wait "$limit" window_titled '^Trabollin$' || fail "the information dialog did not appear ($which start)"
  info=$found
  step "the information dialog greets; pressing OK"
  [ "$(count "$(windows)")" -eq 1 ] || fail "the main window came before the greeting was closed ($which start)"
  type_keys "$info" "the information dialog" key Return
  # shellcheck disable=SC2317 # called through e2e_wait
  main_window() {
    game_runs
    main=$(windows | grep -vx "$info" | head -n 1) || true
    [ -n "$main" ] && ! windows | grep -qx "$info" && has_keyboard "$main"
  }
  e2e_wait "$limit" main_window || fail "the main window did not come on screen with the keyboard ($which start); the keyboard is with: $(focus)"
  eval "$(geometry "$main")"
  step "main window at $X,$Y, $WIDTH x $HEIGHT"
  [ "$WIDTH" -eq 380 ] || fail "the start-up window is $WIDTH wide, not 380"
}

# A square's look on the screen, as a checksum of its pixels in Xvfb's
# frame buffer: an XWD file, 32 bits a pixel, whose pixels follow its
# header and colour table.
word() { od -An -t u4 --endian=big -j "$1" -N 4 "$e2e_work/fb/Xvfb_screen0" | tr -d ' '; }
look() {
  local x=$1 y=$2 size=$3 start line row
  start=$(($(word 0) + $(word 76) * 12))
  line=$(word 48)
  for ((row = y; row < y + size; row++)); do
    od -An -v -t x4 -j $((start + row * line + x * 4)) -N $((size * 4)) "$e2e_work/fb/Xvfb_screen0"
  done | md5sum
}

# Clicks the square in the given column and row (from 0) of the main
# window's field and waits for the click's effect (the third argument, a
# command; square_changed: the square looks different), answering the
# message boxes the click brings. The field's squares are 24 pixels wide,
# the first at the left below the menu bar (20 pixels) and the counters
# (43 pixels).
square_changed() { [ "$(look "$sx" "$sy" 24)" != "$before" ]; }
click_square() {
  local column=$1 row=$2 effect=$3 dx dy
  dx=$((column * 24)) dy=$((20 + 43 + row * 24))
  [ "$((dx + 24))" -le "$WIDTH" ] && [ "$((dy + 24))" -le "$HEIGHT" ] \
    || fail "square $column,$row lies outside the main window ($WIDTH x $HEIGHT)"
  xdotool mousemove --window "$main" $((dx + 12)) $((dy + 12))
  read -r px py pwindow < <(pointer)
  [ "$pwindow" = "$main" ] || fail "the pointer is not on the main window but on $pwindow [$(name "$pwindow")]"
  # The pointer is drawn into the frame buffer: the square's look before
  # the click is taken with the pointer on it.
  sx=$((px - 12)) sy=$((py - 12))
  before=$(look "$sx" "$sy" 24)
  xdotool click 1
  wait_answering "$effect" || return 1
  # The pointer leaves the game's windows, so that nothing of theirs
  # changes under it.
  xdotool mousemove 1010 750
}

# Chooses a menu item by keys: Alt, Right as often as the first argument
# says, Down (which opens the menu) and once it is open Down as often more
# as the second says, and Return; then waits for the item's effect (the
# third argument, a condition). A click's message box can come late: the
# square first shows the spade, and the game lets keys in while it digs,
# so the menu may open before the box, and the box then closes it, before
# or just after the Return. A box that takes the keys, closes the menu or
# comes in place of the effect (which brings none of the game's message
# boxes) is answered, and the menu chosen again.
choose_from_menu() {
  local rights=$1 downs=$2 effect=$3 keys=(alt) attempt i
  for ((i = 0; i < rights; i++)); do keys+=(Right); done
  # shellcheck disable=SC2317 # called through e2e_wait
  menu_or_box() { [ -n "$(menus)" ] || [ -n "$(boxes)" ]; }
  # shellcheck disable=SC2317 # called through e2e_wait
  menu_closed() { [ -z "$(menus)" ]; }
  # shellcheck disable=SC2317 # called through e2e_wait
  effect_or_box() { game_runs; "$effect" || [ -n "$(boxes)" ]; }
  for attempt in 1 2 3; do
    wait_answering true || fail "the main window does not get the keyboard back; it is with: $(focus)"
    if menu_keys "${keys[@]}" Down; then
      e2e_wait "$limit" menu_or_box || fail "no menu opened after Alt, Right x $rights, Down"
      for ((i = 1; i < downs; i++)); do menu_keys Down || break; done
      if [ "$i" -ge "$downs" ] && [ -n "$(menus)" ] && menu_keys Return; then
        e2e_wait "$limit" menu_closed || fail "the menu stayed open after Return"
        e2e_wait "$limit" effect_or_box || return 1
        if "$effect"; then return 0; fi
      fi
    fi
    step "a message box took the keys (attempt $attempt); answering it and choosing again"
  done
  fail "message boxes kept taking the keys meant for the menu"
}

# Types the keys given into the main window, with or without its menu
# open, once it has the keyboard; fails (status 1) when a message box comes
# first, and fails the test when neither comes.
menu_keys() {
  # shellcheck disable=SC2317 # called through e2e_wait
  main_or_box() { [ -n "$(boxes)" ] || has_keyboard "$main"; }
  e2e_wait "$limit" main_or_box || fail "the main window does not get the keyboard; it is with: $(focus)"
  [ -z "$(boxes)" ] || return 1
  xdotool key "$@"
}

# The main window alone on the screen, with the keyboard, shows a field of
# one to a few squares, and stands where the game puts the window of a new
# field when no window manager places it: centred on the screen (1024 x
# 768), counting a frame of 8 pixels across and 31 down, as the game does.
# The game sizes the window first and moves it after, so a window of the
# new size can stand at its old place for a moment, and a click there would
# miss it. Leaves the window's geometry in X, Y, WIDTH, HEIGHT.
narrow() { [ "$WIDTH" -lt 300 ]; }
centred() { [ "$X" -eq $(((1024 - WIDTH - 8) / 2)) ] && [ "$Y" -eq $(((768 - HEIGHT - 31) / 2)) ]; }
small_field() {
  [ -z "$(boxes)" ] && [ -z "$(menus)" ] && has_keyboard "$main" || return 1
  eval "$(geometry "$main")"
  narrow && centred
}

# A window besides the main one has come; leaves its id in farewell.
farewell_window() { farewell=$(boxes | head -n 1); [ -n "$farewell" ]; }

step "starting $exe"
start_game
greet first

step "clicking a square in the middle of the start-up field"
click_square 6 4 square_changed || fail "the square did not change after the click"

step "starting an ascending game through the menu"
choose_from_menu 1 1 small_field \
  || fail "no one-square field in the middle of the screen after \"Steigend\"; the window stands at $X,$Y, $WIDTH x $HEIGHT"
step "one-square field: window at $X,$Y, $WIDTH x $HEIGHT"

step "solving the first level"
[ ! -e "$saves/Save.dat" ] || fail "Save.dat is there before the first level is solved"
# The next level is saved after its message box.
saved_game() { [ -f "$saves/Save.dat" ]; }
click_square 0 0 saved_game || fail "no Save.dat after the first level"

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
choose_from_menu 0 3 farewell_window || fail "no information dialog at the end"
[ "$(name "$farewell")" = "Trabollin" ] || fail "the window at the end is not the information dialog"
step "the information dialog says goodbye; pressing OK"
type_keys "$farewell" "the information dialog" key Return

game_ended() { ! kill -0 "$game_pid" 2>/dev/null; }
e2e_wait "$limit" game_ended || fail "the game is still running after ENDE"
wait "$game_pid" && status=0 || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the game ended with status $status"
step "the game ended cleanly"

step "starting the game again to load the saved game"
start_game
greet second
step "loading through \"Disk\" -> \"Laden\""
choose_from_menu 2 1 small_field \
  || fail "\"Laden\" did not bring back the saved field in the middle of the screen; the window stands at $X,$Y, $WIDTH x $HEIGHT"
step "loaded field: window at $X,$Y, $WIDTH x $HEIGHT"
[ "$(od -An -c "$saves/Save.dat")" = "$saved" ] || fail "loading changed Save.dat"
e2e_end "$game_pid"
game_pid=""
echo "1 passed, 0 failed"
