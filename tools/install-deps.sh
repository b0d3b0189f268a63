#!/usr/bin/env bash
# Installs the Debian packages Trabolin needs, when any of them is missing.
#
# Usage: tools/install-deps.sh --play [extra packages...]
#        tools/install-deps.sh --test [extra packages...]
#
#   --play  what building and playing the game need (tools/play.sh)
#   --test  those and the test extras: what the tests, the benchmarks, the
#           format check and the Debian package's checks need
#           (tools/test.sh, tools/bench.sh, tools/package.sh)
#
# Extra packages after the choice are installed as well. Installs through
# sudo when not run as root, after one apt-get update.
set -euo pipefail

# Building and playing the game.
play_packages=(
  build-essential cmake pkgconf
  qt6-base-dev qt6-translations-l10n libgl-dev
  libsdl2-dev
  qt6-wayland                                # native on Wayland desktops
  fonts-dejavu-core
)

# The test extras, one concern a line; add a package to the line it
# belongs to, or a new line.
test_packages=(
  libgtest-dev libgmock-dev                  # the core's tests
  libbenchmark-dev libx11-dev                # the benchmarks (Xlib: the start-up one)
  xvfb xauth xdotool x11-utils               # the game played in a real X server
  dpkg-dev debhelper                         # the Debian package, built by dpkg-buildpackage
  lintian devscripts file                    # ... its checks (devscripts: hardening-check)
  desktop-file-utils appstream               # ... and its metadata's
  clang-format git                           # the format check
  at-spi2-core python3-pyatspi dbus          # the screen reader's view in the tests
  qt6-base-private-dev                       # ... and its stand-in in the window tests
  orca speech-dispatcher espeak-ng           # the real screen reader, heard in German:
  openbox locales                            # ... with a window manager, the locale made
  weston                                     # the game on Wayland, in its test
  i3-wm                                      # the window on screen under a second window manager
  qt6-gtk-platformtheme                      # the screen reader's view with Qt's GTK theme (GNOME's)
)

usage() {
  sed -n '4,11s/^# \{0,1\}//p' "$0" >&2
  exit 2
}

case "${1:-}" in
  --play) what="building and playing"; packages=("${play_packages[@]}") ;;
  --test) what="building, playing and testing"; packages=("${play_packages[@]}" "${test_packages[@]}") ;;
  *) usage ;;
esac
shift
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "==> The Debian packages for $what are installed."
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "==> Installing the missing Debian packages for $what: ${missing[*]}"
echo "==> Updating the package lists (apt-get update)"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
echo "==> Packages installed."
