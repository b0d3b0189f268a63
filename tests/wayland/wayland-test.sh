#!/usr/bin/env bash
# Plays the built game on Wayland, natively (QT_QPA_PLATFORM=wayland), in
# a weston of the test's own: weston runs on its X11 backend inside a
# private Xvfb, so xdotool types into it and Xvfb's frame buffer shows what
# the player sees. Where the windows lie comes from weston's scene graph
# (weston --debug, read with weston-debug scene-graph), which window has
# the keyboard from weston's protocol log (weston-debug proto).
# Checks:
# - the greeting has the same client area as under X11, 306 x 313, below
#   a title bar of the dialog's own, and weston draws no frame around it;
# - that title bar shows the caption and nothing at its right end, where
#   the buttons of Qt's own title bar are (the main window's has them);
# - a saved 250 x 250 field, loaded through "Disk" -> "Laden", brings the
#   main window to the work area's size, wholly inside it (below weston's
#   panel);
# - an ascending game after it gives the window a small size again, inside
#   the work area.
# Every step waits for what it needs (a window, the keyboard, a size), and
# the game has the keyboard before any key is typed.
# Usage: wayland-test.sh <build folder with Trabolin, daten/ and musik/>
# Exits 77 (skipped) only when a needed program is missing.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
# shellcheck source=tests/support/e2e.sh
. "$here/../support/e2e.sh" wayland

e2e_need weston weston-debug Xvfb xdotool xdpyinfo dbus-daemon
e2e_skip_if_lacking

weston_pid="" proto_pid="" game_pid=""
e2e_processes=(weston_pid proto_pid game_pid)
e2e_begin
e2e_session_bus
work=$e2e_work
game="$work/game"
# How long a step may wait for what it needs, in seconds: long enough for
# a machine busy with other work.
limit=60

fail() {
  echo "wayland: FAILED: $*"
  if [ -s "$work/game.log" ]; then echo "wayland: the game said:"; sed 's/^/  /' "$work/game.log"; fi
  if [ -s "$work/scene" ]; then echo "wayland: weston's scene graph:"; sed 's/^/  /' "$work/scene"; fi
  if [ -s "$work/proto" ]; then
    echo "wayland: weston's last keyboard events:"
    grep ' ev wl_keyboard@[0-9]*\.\(enter\|leave\|key\)(' "$work/proto" | tail -n 12 | sed 's/^/  /'
  fi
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
# the player sees read. It repeats no key that xdotool holds (-r).
mkdir "$work/fb"
e2e_start_xvfb 1024x768x24 -fbdir "$work/fb" -r

# weston on the X server, with its desktop shell (a 1024 x 768 output with
# a panel along its top) and a runtime folder of its own. Its settings:
# - the panel always shows a launcher, and without one named it shows one
#   that starts a terminal, which would take the keys meant for the game;
#   the test's one starts /bin/true, which opens no window;
# - keys do not repeat: on a busy machine the game may read a key's press
#   long before its release, and a repeated Down would choose another item
#   (the game repeats keys itself, as weston tells it).
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
cat >"$work/weston.ini" <<'EOF'
[shell]
panel-position=top

[launcher]
icon=/usr/share/weston/icon_window.png
path=/bin/true
displayname=nothing

[keyboard]
repeat-rate=0
EOF
socket=trabolin-test
weston --backend=x11-backend.so --use-pixman --width=1024 --height=768 --socket="$socket" \
  --config="$work/weston.ini" --idle-time=0 --debug >"$work/weston.log" 2>&1 &
weston_pid=$!

# weston's scene graph, in $work/scene (whole, also when a read fails).
scene() {
  WAYLAND_DISPLAY=$socket weston-debug scene-graph >"$work/scene.new" 2>/dev/null \
    && mv "$work/scene.new" "$work/scene"
}
# The work area: the output less the panel along its top, once weston has
# given the panel its height.
work_area() {
  awk '
    /^Output / { output = 1 }
    output && /position:/ { gsub(/->/, " "); gsub(/[(),]/, " "); ox1 = $2; oy1 = $3; ox2 = $4; oy2 = $5; output = 0 }
    /panel for output/ { panel = 1 }
    panel && /position:/ { gsub(/->/, " "); gsub(/[(),]/, " "); py2 = $5; panel = 0 }
    END { if (ox2 != "" && py2 != "" && py2 > oy1) print ox1, py2, ox2, oy2 }
  ' "$work/scene"
}
panel_up() {
  kill -0 "$weston_pid" 2>/dev/null || fail "weston did not start"
  scene || return 1
  read -r ax1 ay1 ax2 ay2 < <(work_area) || return 1
  [ -n "$ay2" ]
}
e2e_wait "$limit" panel_up || fail "weston's panel did not come up"
step "the work area: $ax1,$ay1 to $ax2,$ay2"

# The pointer rests low at the right, away from the panel; the test makes
# no click. With no window manager on the X server, X gives xdotool's keys
# to the window under the pointer: weston's.
xdotool mousemove 1000 700
eval "$(xdotool getmouselocation --shell)"
weston_window=$WINDOW
[[ "$(xdotool getwindowname "$weston_window" 2>/dev/null)" =~ [Ww]eston ]] \
  || fail "the pointer does not lie on weston's window"

# weston's protocol log, which tells whom weston gives the keyboard. It is
# listening once it holds a line (its own first request).
WAYLAND_DISPLAY=$socket weston-debug proto >"$work/proto" 2>"$work/proto.err" &
proto_pid=$!
proto_listens() {
  kill -0 "$proto_pid" 2>/dev/null || fail "weston-debug proto ended: $(cat "$work/proto.err")"
  [ -s "$work/proto" ]
}
e2e_wait "$limit" proto_listens || fail "weston's protocol log stays empty"

# The game's mapped views in the scene graph, one a line: "role surface x1
# y1 x2 y2", role toplevel (a window) or popup (a menu). weston names each
# view's client by its process id, and its surface by the client's number
# for it.
game_views() {
  scene || return 0
  awk -v pid="$game_pid" '
    function flush() { if (role != "" && position != "" && !unmapped) print role, surface, position; role = "" }
    /^\t*(View|Layer|Output) / { flush() }
    /^\tView [0-9]+ \(role xdg_(toplevel|popup), PID [0-9]+, surface ID [0-9]+,/ {
      split($0, f, /[(), ]+/)
      if (f[6] == pid) { role = (f[4] == "xdg_toplevel") ? "toplevel" : "popup"; surface = f[9]; position = ""; unmapped = 0 }
    }
    role != "" && /not mapped/ { unmapped = 1 }
    role != "" && /^\t\tposition:/ { gsub(/->/, " "); gsub(/[(),]/, " "); position = $2 " " $3 " " $4 " " $5 }
    END { flush() }
  ' "$work/scene"
}
# The game's windows (toplevel views) as "surface x1 y1 x2 y2", and how many.
windows() { game_views | awk '$1 == "toplevel" { print $2, $3, $4, $5, $6 }'; }
count() { if [ -n "$1" ]; then wc -l <<<"$1"; else echo 0; fi; }
# The title weston shows for the game's window with the given surface.
title() {
  awk -v pid="$game_pid" -v surface="$1" -v q="'" '
    index($0, "PID " pid ", surface ID " surface ", top-level window " q) {
      sub(".*, top-level window " q, ""); sub(q " of [^,]*, 0x[0-9a-f]+\\):$", ""); print; exit
    }' "$work/scene"
}

# Who has weston's keyboard, from the protocol log: the surface of the
# game's that wl_keyboard entered last, "none" after it left, or "another
# program" when its last enter went to another client. The game's client
# is the one that names its windows with the application id weston shows
# for them.
game_client=""
keyboard() {
  if [ -z "$game_client" ]; then
    local app
    app=$(awk -v pid="$game_pid" 'index($0, "(role xdg_toplevel, PID " pid ",") {
      sub(/, 0x[0-9a-f]+\):$/, ""); sub(/.* of /, ""); print; exit }' "$work/scene")
    [ -n "$app" ] && game_client=$(awk -v app="$app" 'index($0, " rq xdg_toplevel@") && index($0, ".set_app_id(\"" app "\")") {
      for (i = 1; i < NF; i++) if ($i == "client") { print $(i + 1); exit } }' "$work/proto")
  fi
  [ -n "$game_client" ] || { echo "unknown (no window of the game in weston's protocol log)"; return; }
  awk -v game="$game_client" '
    / ev wl_keyboard@[0-9]+\.enter\(/ {
      for (i = 1; i < NF; i++) if ($i == "client") client = $(i + 1)
      match($0, /wl_surface@[0-9]+/)
      holder = (client == game) ? substr($0, RSTART + 11, RLENGTH - 11) : "another program"
    }
    / ev wl_keyboard@[0-9]+\.leave\(/ { holder = "none" }
    END { print (holder == "") ? "none" : holder }
  ' "$work/proto"
}
# Whether one of the given surfaces (a list) has the keyboard.
has_keyboard() { [[ " $1 " == *" $(keyboard) "* ]]; }

# Types into the game's window with the given surface (or one of the
# given surfaces; named in the second argument), once weston has given it
# the keyboard and the pointer lies on weston's window, outside the panel:
# xdotool's command given (key, keydown or keyup) with its keys.
type_keys() {
  local surface=$1 what=$2
  shift 2
  e2e_wait "$limit" has_keyboard "$surface" || fail "$what does not get the keyboard; it is with: $(keyboard)"
  eval "$(xdotool getmouselocation --shell)"
  [ "$WINDOW" = "$weston_window" ] && [ "$Y" -ge "$ay1" ] \
    || fail "the pointer left weston's work area: at $X,$Y on window $WINDOW"
  xdotool "$@"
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

# One window of the game, which has the keyboard: leaves its surface in
# main and its place in x1 y1 x2 y2.
main=""
one_window_with_keyboard() {
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended"
  views=$(windows)
  [ "$(count "$views")" -eq 1 ] || return 1
  read -r main x1 y1 x2 y2 <<<"$views"
  has_keyboard "$main"
}

step "starting the game on Wayland"
(cd "$game" && exec env -u DISPLAY QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" \
  SDL_AUDIODRIVER=dummy ./Trabolin) >"$work/game.log" 2>&1 &
game_pid=$!

# The greeting: mapped (weston gives a window the keyboard when it maps
# it) and drawn (its caption shows in the frame buffer).
greeting_shown() { one_window_with_keyboard && [ "$(colours "$x1" "$y1" 150 23)" -gt 1 ]; }
e2e_wait "$limit" greeting_shown || fail "no greeting with the keyboard came; the game's windows: $(windows | tr '\n' ';')"
greeting=$main
step "the greeting \"$(title "$greeting")\" lies at $x1,$y1, $((x2 - x1)) x $((y2 - y1))"
[ "$((x2 - x1))" -eq 306 ] && [ "$((y2 - y1))" -eq $((23 + 313)) ] \
  || fail "the greeting is $((x2 - x1)) x $((y2 - y1)), not 306 x 313 below a 23-pixel title bar"

# Its title bar: the caption at the left, nothing at the right end, once
# weston has put the whole dialog on the screen (a busy machine shows the
# frame buffer between two of its updates).
title_bar_plain() {
  caption=$(colours "$x1" "$y1" 150 23)
  right_end=$(colours $((x2 - 80)) "$y1" 80 23)
  [ "$caption" -gt 1 ] && [ "$right_end" -eq 1 ]
}
e2e_wait "$limit" title_bar_plain || true
step "the greeting's title bar: $caption colours at the caption, $right_end at its right end"
[ "$caption" -gt 1 ] || fail "the greeting's title bar shows no caption"
[ "$right_end" -eq 1 ] || fail "the greeting's title bar shows something at its right end"

step "pressing OK"
# The keyboard enters the main window after the greeting left: the enters
# weston logged so far do not count.
entered=$(grep -c ' ev wl_keyboard@[0-9]*\.enter(' "$work/proto" || true)
type_keys "$greeting" "the greeting" key Return
greeting_gone_main_shown() {
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended"
  [ "$(grep -c ' ev wl_keyboard@[0-9]*\.enter(' "$work/proto" || true)" -gt "$entered" ] || return 1
  views=$(windows)
  [ -n "$views" ] || return 1
  read -r main x1 y1 x2 y2 < <(head -n 1 <<<"$views")
  has_keyboard "$main" || return 1
  # Qt's own title bar on the main window, for comparison: its buttons,
  # once it is drawn.
  [ "$(colours $((x2 - 80)) "$y1" 80 23)" -gt 1 ]
}
e2e_wait "$limit" greeting_gone_main_shown \
  || fail "no main window with the keyboard and its title bar's buttons after the greeting; the game's windows: $(windows | tr '\n' ';'), the keyboard is with: $(keyboard)"
[ "$(count "$views")" -eq 1 ] || fail "not one window after the greeting: $(tr '\n' ';' <<<"$views")"
step "the main window \"$(title "$main")\" lies at $x1,$y1, $((x2 - x1)) x $((y2 - y1))"
right_end=$(colours $((x2 - 80)) "$y1" 80 23)
step "the main window's title bar (Qt's own): $right_end colours at its right end"
[ "$right_end" -gt 1 ] || fail "the check of a title bar's right end sees no buttons on Qt's own"

menu_open() { game_views | grep -q '^popup '; }
menu_closed() { ! menu_open; }
# The surface of the open menu.
menu() { game_views | awk '$1 == "popup" { print $2; exit }'; }
# Chooses the first item of the menu that lies the given number of menus
# to the right of the first, by keys: Alt and Right as often as given,
# Down, which opens the menu, and, once it is open, Return. weston lets a
# menu open only while the key that opened it is the last key it has seen
# (a busy game may ask for the menu after Down's release), so Down is held
# until the menu is on the screen. The open menu has the keyboard (weston
# 14) or its window keeps it (weston 10).
choose_first_item() {
  local rights=$1 keys=(alt) i
  for ((i = 0; i < rights; i++)); do keys+=(Right); done
  type_keys "$main" "the main window" key "${keys[@]}"
  type_keys "$main" "the main window" keydown Down
  e2e_wait "$limit" menu_open || { xdotool keyup Down; fail "no menu opened after Alt, Right x $rights, Down"; }
  xdotool keyup Down
  type_keys "$main $(menu)" "the main window's menu" key Return
  e2e_wait "$limit" menu_closed || fail "the menu stayed open after Return"
}

# Waits until the game shows one window only and the test given (a
# function) holds, answering each message box that comes (a second
# window: the ascending game announces its level) with Return. Leaves the
# main window's surface in main and its place in x1 y1 x2 y2.
wait_answering() {
  local test=$1 deadline=$((SECONDS + limit)) box
  while :; do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended"
    views=$(windows)
    box=$(awk -v main="$main" '$1 != main { print $1; exit }' <<<"$views")
    if [ "$(count "$views")" -gt 1 ] && [ -n "$box" ]; then
      step "answering the message box \"$(title "$box")\""
      type_keys "$box" "the message box" key Return
      # shellcheck disable=SC2317 # called through e2e_wait
      box_gone() { ! windows | grep -q "^$box "; }
      e2e_wait "$limit" box_gone || fail "the message box stayed after Return"
      deadline=$((SECONDS + limit))
      continue
    fi
    if [ "$(count "$views")" -eq 1 ]; then
      read -r main x1 y1 x2 y2 <<<"$views"
      "$test" && return 0
    fi
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}
inside_work_area() {
  [ "$x1" -ge "$ax1" ] && [ "$y1" -ge "$ay1" ] && [ "$x2" -le "$ax2" ] && [ "$y2" -le "$ay2" ]
}
fills_work_area() {
  inside_work_area && [ "$((x2 - x1))" -eq "$((ax2 - ax1))" ] && [ "$((y2 - y1))" -eq "$((ay2 - ay1))" ]
}
wide() { [ "$((x2 - x1))" -gt 900 ]; }
narrow() { [ "$((x2 - x1))" -lt 300 ]; }

step "loading the saved 250 x 250 field through \"Disk\" -> \"Laden\""
choose_first_item 2
wait_answering wide || fail "\"Laden\" did not bring the 250 x 250 field"
# The window may grow before weston maximises it: the work area is the
# size it ends at.
wait_answering fills_work_area || true
step "the main window \"$(title "$main")\" lies at $x1,$y1 to $x2,$y2"
inside_work_area || fail "the main window reaches out of the work area"
fills_work_area || fail "the main window does not fill the work area"

# A small field again: the window has its own size once more.
step "starting an ascending game (a one-square field) through \"Spielart\" -> \"Steigend\""
choose_first_item 1
wait_answering narrow || fail "\"Steigend\" did not bring a small window"
wait_answering inside_work_area || true
step "the main window \"$(title "$main")\" lies at $x1,$y1 to $x2,$y2"
inside_work_area || fail "the main window reaches out of the work area"
echo "1 passed, 0 failed"
