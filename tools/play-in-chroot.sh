#!/usr/bin/env bash
# Runs the play command (tools/play.sh) in a fresh Debian 12 or 13 chroot,
# as a newcomer runs it on a fresh machine: nothing is installed inside
# beforehand but what debootstrap's minimal system holds, and play.sh must
# install, build and start the game by itself. The game shows on an X
# server of this machine's (Xvfb, outside the chroot, so that nothing it
# needs is installed inside); the check waits until the game's window maps
# (at most 30 s after the build's end), then ends the game by its process
# id. Prints how long the window took.
#
# Usage: sudo tools/play-in-chroot.sh bookworm|trixie [--keep]
#   bookworm   Debian 12 (cache: /var/cache/trabolin-debian12, or
#              $TRABOLIN_DEBIAN12_CACHE)
#   trixie     Debian 13 (cache: /var/cache/trabolin-debian13, or
#              $TRABOLIN_DEBIAN13_CACHE)
#   --keep     leave this run's chroot in place afterwards
#
# Needs root (debootstrap, chroot and mount), the Debian archive, and Xvfb,
# xdpyinfo and xdotool on this machine (tools/install-deps.sh --test).
set -euo pipefail
cd "$(dirname "$0")/.."

usage_lines='11,16'
# shellcheck source=tools/chroot-suite.sh
. tools/chroot-suite.sh
for tool in Xvfb xdpyinfo xdotool; do
  command -v "$tool" >/dev/null || { echo "==> $tool is missing (tools/install-deps.sh --test)" >&2; exit 1; }
done
# shellcheck source=tools/chroot-lib.sh
. tools/chroot-lib.sh
# shellcheck source=tests/smoke/xvfb.sh
. tests/smoke/xvfb.sh

log=$(mktemp)
play_pid=""
finish() {
  [ -z "$play_pid" ] || { kill "$play_pid" 2>/dev/null || true; wait "$play_pid" 2>/dev/null || true; }
  stop_xvfb
  rm -f "$log"
  cleanup
}
trap finish EXIT

make_base
new_run
copy_checkout root/trabolin
start_xvfb || { echo "==> FAILED: Xvfb did not start"; exit 1; }
# The X server's socket, seen from inside the chroot.
mount_in "$run/tmp/.X11-unix" --bind /tmp/.X11-unix

echo "==> Running tools/play.sh in $(in_chroot '. /etc/os-release; echo "$PRETTY_NAME"') on $DISPLAY"
in_chroot "cd /root/trabolin && DISPLAY=$DISPLAY tools/play.sh" >"$log" 2>&1 &
play_pid=$!
# The build may take many minutes; the script says when it starts the game.
while ! grep -q '^==> Starting Trabolin' "$log"; do
  if ! kill -0 "$play_pid" 2>/dev/null; then
    echo "==> FAILED: tools/play.sh ended before it started the game; it said:"
    sed 's/^/  /' "$log"
    exit 1
  fi
  sleep 1
done
built=$(date +%s%N)
# The X server is the check's own: any window that shows is the game's.
if ! window=$(timeout 30 xdotool search --sync --onlyvisible --name '.' 2>/dev/null | head -n 1) ||
  [ -z "$window" ]; then
  echo "==> FAILED: no window of the game mapped within 30 s of the build's end; play.sh said:"
  sed 's/^/  /' "$log"
  exit 1
fi
mapped=$(date +%s%N)
game_pid=$(xdotool getwindowpid "$window")
echo "==> The game's window \"$(xdotool getwindowname "$window")\" mapped" \
  "$(awk -v ns=$((mapped - built)) 'BEGIN { printf "%.1f", ns / 1e9 }') s after the build's end;" \
  "ending the game (process $game_pid)"
kill "$game_pid"
wait "$play_pid" 2>/dev/null || true
play_pid=""
echo "==> tools/play.sh built and started the game in a fresh Debian $number"
