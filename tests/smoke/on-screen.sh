#!/usr/bin/env bash
# A large field as the first field the player starts, under a window
# manager on X11: the main window's whole frame (the window manager's title
# bar and borders included) lies in the work area, the part of the screen
# the desktop leaves to windows. The work area leaves a strip at the top
# free, as a desktop panel would. The large field comes from "Disk" ->
# "Laden", with a saved game of 40 x 30 squares in place.
# (The main window's caption is "Trabollin", as the greeting's.)
# Usage: on-screen.sh <build folder with Trabolin, daten/ and musik/> <openbox|i3>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/support/e2e.sh
. "$here/../support/e2e.sh" on-screen
build=$(cd "$1" && pwd)
wm=$2
e2e_need Xvfb xdotool xprop xwininfo dbus-daemon "$wm"
e2e_skip_if_lacking

game_pid=""
wm_pid=""
e2e_processes=(wm_pid game_pid)
e2e_begin
e2e_session_bus
log="$e2e_work/game.log"
limit=60
# The panel's strip at the top of the screen.
panel=40

fail() {
  echo "on-screen: FAILED: $*"
  echo "on-screen: windows: $(xdotool search --all --onlyvisible --pid "$game_pid" --name '' 2>/dev/null | while read -r id; do printf '%s [%s] ' "$id" "$(xdotool getwindowname "$id" 2>/dev/null)"; done)"
  echo "on-screen: the keyboard is with: $(xdotool getwindowfocus -f 2>/dev/null || echo none)"
  if [ -s "$log" ]; then echo "on-screen: the game said:"; sed 's/^/  /' "$log"; fi
  if [ -s "$e2e_work/wm.log" ]; then echo "on-screen: $wm said:"; sed 's/^/  /' "$e2e_work/wm.log"; fi
  exit 1
}

mkdir -m 700 "$e2e_work/run"
export XDG_RUNTIME_DIR="$e2e_work/run"
e2e_start_xvfb 1024x768x24

# The window manager, with settings of the test's own: the system's, with
# the strip at the top kept free of windows.
mkdir -p "$e2e_work/config" "$e2e_work/cache"
case $wm in
  openbox)
    mkdir -p "$e2e_work/config/openbox"
    sed "/<margins>/,/<\/margins>/s|<top>0</top>|<top>$panel</top>|" /etc/xdg/openbox/rc.xml \
      >"$e2e_work/config/openbox/rc.xml"
    grep -q "<top>$panel</top>" "$e2e_work/config/openbox/rc.xml" || fail "no margins in openbox's rc.xml"
    XDG_CONFIG_HOME="$e2e_work/config" XDG_CACHE_HOME="$e2e_work/cache" \
      openbox --sm-disable >"$e2e_work/wm.log" 2>&1 &
    wm_pid=$!
    wm_name=Openbox
    ;;
  i3)
    # No panel: the whole screen is the work area. The game's windows
    # float, so that the game places them (tiled, i3 would).
    panel=0
    printf '%s\n' 'font pango:monospace 8' \
      'for_window [class=".*"] floating enable' >"$e2e_work/config/i3.conf"
    XDG_CONFIG_HOME="$e2e_work/config" i3 -c "$e2e_work/config/i3.conf" >"$e2e_work/wm.log" 2>&1 &
    wm_pid=$!
    wm_name=i3
    ;;
  *) fail "no such window manager here: $wm" ;;
esac
wm_running() {
  local check
  check=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null) || return 1
  case $check in *"window id # "*) ;; *) return 1 ;; esac
  xprop -id "${check##*# }" -notype _NET_WM_NAME 2>/dev/null | grep -q "\"$wm_name\""
}
e2e_wait 30 wm_running || fail "$wm did not take the screen within 30 s"
step "$wm manages the screen"

game="$e2e_work/game"
e2e_game_folder "$build" "$game"
# The saved game: the field file's four lines (40 x 30, 5 mines, a single
# game), no flags, the bonus still there, unsolved, then its squares.
fixture="$here/../ui/fixtures/scrolled-field.dat"
{ head -n 4 "$fixture"; printf '0\r\n0\r\n0\r\n0\r\n'; tail -n +5 "$fixture"; } >"$game/daten/Save.dat"
QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$game/Trabolin" >>"$log" 2>&1 &
game_pid=$!

game_runs() { kill -0 "$game_pid" 2>/dev/null || fail "the game ended"; }
visible() { xdotool search --all --onlyvisible --pid "$game_pid" --name "$1" 2>/dev/null | head -n 1; }
has_keyboard() { [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$1" ]; }
titled() { game_runs; found=$(visible "$1"); [ -n "$found" ]; }

e2e_wait "$limit" titled '^Trabollin$' || fail "the information dialog did not appear"
info=$found
# Return once the dialog has the keyboard, again while it stays (the
# window manager may hand the keyboard over before Qt takes it).
shown() { xdotool search --all --onlyvisible --pid "$game_pid" --name '' 2>/dev/null || true; }
info_gone() { ! shown | grep -qx "$info"; }
for _ in 1 2 3 4 5; do
  e2e_wait "$limit" has_keyboard "$info" || fail "the information dialog does not get the keyboard"
  xdotool key Return
  ! e2e_wait 5 info_gone || break
done
info_gone || fail "the information dialog stayed after Return"
# The main window: the game's window that has the keyboard then.
main_window() {
  game_runs
  found=$(xdotool getwindowfocus -f 2>/dev/null) || return 1
  [ "$found" != "$info" ] && shown | grep -qx "$found" && [ "$(xdotool getwindowname "$found")" = Trabollin ]
}
e2e_wait "$limit" main_window || fail "the main window did not come with the keyboard"
main=$found
step "the main window is there; \"Disk\" -> \"Laden\""

# The menu line, the third menu, its first item ("Speichern" is hidden).
menu_open() { [ -n "$(xdotool search --all --onlyvisible --pid "$game_pid" --name '' 2>/dev/null |
  while read -r id; do xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _MENU && echo "$id"; done)" ]; }
xdotool key alt Right Right Down
e2e_wait "$limit" menu_open || fail "the menu \"Disk\" did not open"
xdotool key Return

# Where the frame is: the client area's place and size with the frame's
# extents as the window manager gives them (_NET_FRAME_EXTENTS: left,
# right, top, bottom), and at least the window the window manager put the
# client in (the client's ancestor just below the root window).
geometry_of() {
  local info
  info=$(xwininfo -id "$1") || return 1
  gx=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  gy=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  gw=$(sed -n 's/.*Width: *//p' <<<"$info")
  gh=$(sed -n 's/.*Height: *//p' <<<"$info")
}
outermost() {
  local id=$1 parent
  while parent=$(xwininfo -tree -id "$id" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\) (has no name)$/\1/p;s/.*Parent window id: \(0x[0-9a-f]*\) ".*$/\1/p') &&
    [ -n "$parent" ]; do
    id=$parent
  done
  echo "$id"
}
frame() {
  local extents
  geometry_of "$main" || return 1
  cx=$gx cy=$gy cw=$gw ch=$gh
  extents=$(xprop -id "$main" -notype _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')
  [ -n "$extents" ] || extents=0,0,0,0
  IFS=, read -r el er et eb <<<"$extents"
  fl=$((cx - el)) ft=$((cy - et)) fr=$((cx + cw + er)) fb=$((cy + ch + eb))
  geometry_of "$(outermost "$main")" || return 1
  fl=$((gx < fl ? gx : fl)) ft=$((gy < ft ? gy : ft))
  fr=$((gx + gw > fr ? gx + gw : fr)) fb=$((gy + gh > fb ? gy + gh : fb))
}
work_area() {
  local area
  area=$(xprop -root -notype _NET_WORKAREA 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')
  if [ -n "$area" ]; then
    IFS=, read -r wx wy ww wh _ <<<"$area"
  else
    wx=0 wy=$panel ww=1024 wh=$((768 - panel))
  fi
}
large() { game_runs; frame && [ "$ch" -gt 600 ]; }
e2e_wait "$limit" large || fail "the window did not grow for the loaded field (client ${cw:-?} x ${ch:-?})"
work_area
step "work area $wx,$wy $ww x $wh"
inside() {
  frame && [ "$fl" -ge "$wx" ] && [ "$ft" -ge "$wy" ] && [ "$fr" -le $((wx + ww)) ] && [ "$fb" -le $((wy + wh)) ]
}
e2e_wait 20 inside || fail "the frame $fl,$ft to $fr,$fb (client $cx,$cy $cw x $ch, extents $el,$er,$et,$eb) leaves the work area $wx,$wy $ww x $wh"
step "frame $fl,$ft to $fr,$fb (client $cw x $ch, extents $el,$er,$et,$eb) inside the work area"
e2e_end "$game_pid"
game_pid=""
echo "1 passed, 0 failed"
