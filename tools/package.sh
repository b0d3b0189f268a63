#!/usr/bin/env bash
# Builds the Debian package build/trabolin_<version>_amd64.deb (installing
# what is missing) and checks it with Debian's own tools: lintian,
# desktop-file-validate and appstreamcli. Install it with
#   sudo apt install ./build/trabolin_<version>_amd64.deb
# The package's layout and control fields are set in packaging/CMakeLists.txt.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh --test lintian
echo "==> Configuring the build in build/"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRABOLIN_GUI=ON -DTRABOLIN_TESTS=ON \
  -DTRABOLIN_BENCHMARKS=OFF >/dev/null
echo "==> Building"
# CPack builds everything before it installs (its preinstall step), so the
# whole build is done here, on all cores.
cmake --build build -j"$(nproc)"
echo "==> Packaging with CPack"
(cd build && cpack -G DEB --config CPackConfig.cmake)
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' build/CPackConfig.cmake)
deb="build/trabolin_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "==> $deb was not made"; exit 1; }

echo "==> lintian (errors and warnings fail; the remaining notes are explained in packaging/CMakeLists.txt)"
lintian --fail-on error,warning --display-info "$deb"

echo "==> Validating the desktop entry and the AppStream metadata"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/de.trabolin.Trabolin.desktop"
# As the package test validates it (the one issue it takes as a note is named there).
bash tests/package/package-test.sh --metainfo "$root/usr/share/metainfo/de.trabolin.Trabolin.metainfo.xml"

echo "==> $deb is ready; install it with: sudo apt install ./$deb"
