#!/usr/bin/env bash
# Runs the test command (tools/test.sh) in a fresh Debian 13 (trixie)
# chroot, to see that the game builds, installs what it needs and passes
# every test on the current Debian stable as it does on Debian 12.
#
# Usage: sudo tools/test-debian13.sh [--keep] [--autopkgtest]
#   --keep          leave the chroot of this run in place afterwards (for a
#                   look inside); the next run starts afresh all the same
#   --autopkgtest   then run the package's own test in fresh Debian 13
#                   chroots as well (tools/autopkgtest-chroot.sh trixie)
#
# Needs root (debootstrap, chroot and mount) and the Debian archive. The
# cache lies outside the checkout, in $TRABOLIN_DEBIAN13_CACHE (by default
# /var/cache/trabolin-debian13), laid out as tools/chroot-lib.sh says; the
# checkout goes to /root/trabolin in this run's chroot. Remove the cache
# folder to make the base system anew.
set -euo pipefail
cd "$(dirname "$0")/.."

keep=""
autopkgtest=""
for option in "$@"; do
  case "$option" in
    --keep) keep=1 ;;
    --autopkgtest) autopkgtest=1 ;;
    *) echo "Usage: $0 [--keep] [--autopkgtest]" >&2; exit 2 ;;
  esac
done

if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "==> $0 needs root (debootstrap, chroot, mount)" >&2; exit 1; }
  exec sudo TRABOLIN_DEBIAN13_CACHE="${TRABOLIN_DEBIAN13_CACHE:-}" "$0" "$@"
fi

cache=${TRABOLIN_DEBIAN13_CACHE:-/var/cache/trabolin-debian13}
suite=trixie
# shellcheck source=tools/chroot-lib.sh
. tools/chroot-lib.sh
make_base
new_run
copy_checkout root/trabolin

echo "==> Running tools/test.sh in Debian 13: $(in_chroot '. /etc/os-release; echo "$PRETTY_NAME"')"
status=0
in_chroot 'cd /root/trabolin && tools/test.sh' || status=$?

if [ "$status" -eq 0 ]; then
  # A package is built on the release it is for: its Depends name the
  # library packages of that release (such as Debian 13's ...t64 names).
  echo "==> The Debian package built in Debian 13 depends on:"
  in_chroot 'cd /root/trabolin && tools/package.sh --work /tmp/package --no-checks >/dev/null &&
    dpkg-deb -f /tmp/package/trabolin_*.deb Depends' || status=$?
fi
echo "==> tools/test.sh in Debian 13 ended with status $status"
if [ "$status" -eq 0 ] && [ -n "$autopkgtest" ]; then
  end_run
  trap - EXIT
  remove_run
  flock -u 9
  echo "==> The package's own test (autopkgtest) in fresh Debian 13 chroots"
  tools/autopkgtest-chroot.sh trixie ${keep:+--keep} || status=$?
fi
exit "$status"
