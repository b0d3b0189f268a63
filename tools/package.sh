#!/usr/bin/env bash
# Builds the Debian package from debian/ as Debian's build services do,
# with dpkg-buildpackage, and checks it with Debian's own tools (lintian,
# hardening-check, desktop-file-validate, appstreamcli). Installs what is
# missing first.
#
# Usage: tools/package.sh [--work DIR] [--no-checks]
#   --work DIR    build in DIR (by default build-deb/ in the checkout)
#   --no-checks   build only (tools/check-reproducible.sh)
#
# The build runs in a copy of the checkout (the files git knows), in
# DIR/trabolin-<version>/, removed afterwards; dpkg-buildpackage writes the
# packages beside it, into DIR: the source package (.dsc, .tar.xz), the
# game's package trabolin_<version>_<arch>.deb and its debug symbols
# (trabolin-dbgsym_...), with the .buildinfo and .changes. The checkout is
# left as it was. The tests are not run here (the nocheck build profile):
# tools/test.sh runs them, the package test among them.
# Install the package with
#   sudo apt install ./build-deb/trabolin_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")/.."
checkout=$(pwd)
# shellcheck source=tools/checkout-files.sh
. tools/checkout-files.sh

work="$checkout/build-deb"
checks=1
while [ $# -gt 0 ]; do
  case "$1" in
    --work) work=$2; shift 2 ;;
    --no-checks) checks=""; shift ;;
    *) sed -n '7,10s/^# \{0,1\}//p' "$0" >&2; exit 2 ;;
  esac
done

tools/install-deps.sh --test >&2
version=$(dpkg-parsechangelog -l debian/changelog -S Version)
arch=$(dpkg --print-architecture)

mkdir -p "$work"
work=$(cd "$work" && pwd)
source="$work/trabolin-$version"
# A previous build's results go first, so that what lies there now is this
# build's.
rm -rf "$source"
rm -f "$work"/trabolin_"$version"* "$work"/trabolin-dbgsym_"$version"*
trap 'rm -rf "$source"' EXIT

echo "==> Copying the checkout to $source"
mkdir -p "$source"
copy_checkout_files "$source"

echo "==> Building with dpkg-buildpackage in $work (the nocheck build profile)"
(
  cd "$source"
  DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" dpkg-buildpackage -us -uc -Pnocheck
) >"$work/build.log" 2>&1 || {
  tail -n 60 "$work/build.log"
  echo "==> dpkg-buildpackage failed; the whole log is $work/build.log"
  exit 1
}
deb="$work/trabolin_${version}_${arch}.deb"
changes="$work/trabolin_${version}_${arch}.changes"
for f in "$deb" "$work/trabolin-dbgsym_${version}_${arch}.deb" "$work/trabolin_${version}.dsc" "$changes"; do
  [ -f "$f" ] || { echo "==> $f was not made (the log is $work/build.log)"; exit 1; }
done
[ -n "$checks" ] || { echo "==> Built $deb"; exit 0; }

echo "==> lintian on the source package, the packages and the .changes"
echo "    (errors and warnings fail; each remaining note is explained in debian/ or packaging/)"
lintian --fail-on error,warning --display-info "$changes"

root=$(mktemp -d)
trap 'rm -rf "$source" "$root"' EXIT
dpkg-deb -x "$deb" "$root"
echo "==> hardening-check on the game"
bash tests/package/package-test.sh --hardening "$root/usr/games/trabolin"

echo "==> Validating the desktop entry and the AppStream metadata"
desktop-file-validate "$root/usr/share/applications/de.trabolin.Trabolin.desktop"
# As the package test validates it (the one issue it takes as a note is named there).
bash tests/package/package-test.sh --metainfo "$root/usr/share/metainfo/de.trabolin.Trabolin.metainfo.xml"

echo "==> $deb is ready; install it with: sudo apt install $deb"
