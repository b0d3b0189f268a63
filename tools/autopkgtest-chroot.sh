#!/usr/bin/env bash
# Builds the Debian package in a fresh Debian chroot and runs its own test
# (debian/tests, autopkgtest) against it in a second fresh chroot of the
# same release, where only autopkgtest and what the test names are
# installed: the package tested as installed on a clean system.
#
# Usage: sudo tools/autopkgtest-chroot.sh bookworm|trixie [--keep]
#   bookworm   Debian 12 (cache: /var/cache/trabolin-debian12, or
#              $TRABOLIN_DEBIAN12_CACHE)
#   trixie     Debian 13 (cache: /var/cache/trabolin-debian13, or
#              $TRABOLIN_DEBIAN13_CACHE, shared with tools/test-debian13.sh)
#   --keep     leave the test's chroot in place afterwards
#
# Needs root (debootstrap, chroot and mount) and the Debian archive. The
# base system is made once with debootstrap and cached (tools/chroot-lib.sh
# says how); the built packages are left in the cache's packages/ folder.
set -euo pipefail
cd "$(dirname "$0")/.."

usage_lines='7,12'
# shellcheck source=tools/chroot-suite.sh
. tools/chroot-suite.sh
# shellcheck source=tools/chroot-lib.sh
. tools/chroot-lib.sh
make_base

# ---- The package, built in a fresh chroot --------------------------------------
new_run
copy_checkout root/trabolin
echo "==> Building the package in Debian $number: $(in_chroot '. /etc/os-release; echo "$PRETTY_NAME"')"
in_chroot 'cd /root/trabolin && tools/package.sh --work /root/package'
packages="$cache/packages"
rm -rf "$packages"
mkdir -p "$packages"
cp "$run"/root/package/trabolin*.deb "$run"/root/package/trabolin_*.dsc "$run"/root/package/trabolin_*.tar.* \
  "$run"/root/package/trabolin_*.buildinfo "$run"/root/package/trabolin_*.changes "$packages/"

# ---- Its test, in another fresh chroot ---------------------------------------
new_run
mkdir -p "$run/root/package"
cp "$packages"/* "$run/root/package/"
echo "==> Installing autopkgtest in a fresh Debian $number chroot"
in_chroot 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
  --no-install-recommends autopkgtest dpkg-dev >/dev/null'
echo "==> Running the package's test (autopkgtest, on the chroot itself)"
status=0
in_chroot 'cd /root/package && autopkgtest --output-dir=/root/autopkgtest-out trabolin_*.changes -- null' \
  || status=$?
echo "==> autopkgtest in Debian $number ended with status $status (0: every test passed)"
exit "$status"
