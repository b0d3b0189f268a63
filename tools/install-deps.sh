#!/usr/bin/env bash
# Installs the Debian packages Trabolin needs to build, play and test, when
# any of them is missing. Usage: tools/install-deps.sh [extra packages...]
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-translations-l10n libgl-dev libsdl2-dev libx11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core xvfb xauth xdotool x11-utils
  weston qt6-wayland                           # the game on Wayland, in its test
  dpkg-dev file desktop-file-utils appstream   # the Debian package and its checks
  clang-format git                             # the format check
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "==> All needed Debian packages are installed."
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "==> Installing missing Debian packages: ${missing[*]}"
echo "==> Updating the package lists (apt-get update)"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
echo "==> Packages installed."
