#!/usr/bin/env bash
# Runs the test command (tools/test.sh) in a fresh Debian 13 (trixie)
# chroot, to see that the game builds, installs what it needs and passes
# every test on the current Debian stable as it does on Debian 12.
#
# Usage: sudo tools/test-debian13.sh [--keep]
#   --keep   leave the chroot of this run in place afterwards (for a look
#            inside); the next run starts afresh all the same
#
# Needs root (debootstrap, chroot and mount) and the Debian archive. The
# cache lies outside the checkout, in $TRABOLIN_DEBIAN13_CACHE (by default
# /var/cache/trabolin-debian13):
#   base/           the bare trixie system debootstrap made, made once and
#                   never changed afterwards
#   apt-archives/   the packages apt downloaded, so a run does not fetch
#                   them again
#   run/            this run's chroot: a copy of base/ with the checkout in
#                   /root/trabolin, removed at the end (or at the next run)
# Remove the cache folder to make the base system anew.
set -euo pipefail
cd "$(dirname "$0")/.."
checkout=$(pwd)

keep=""
case "${1:-}" in
  --keep) keep=1 ;;
  "") ;;
  *) echo "Usage: $0 [--keep]" >&2; exit 2 ;;
esac

if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "==> $0 needs root (debootstrap, chroot, mount)" >&2; exit 1; }
  exec sudo TRABOLIN_DEBIAN13_CACHE="${TRABOLIN_DEBIAN13_CACHE:-}" "$0" "$@"
fi

cache=${TRABOLIN_DEBIAN13_CACHE:-/var/cache/trabolin-debian13}
suite=trixie
base="$cache/base"
archives="$cache/apt-archives"
run="$cache/run"

# The archive this machine's apt uses (its first .../debian source), so the
# chroot comes from the same mirror; deb.debian.org when there is none.
host_source() {
  local ending=$1
  {
    grep -hE '^[[:space:]]*deb[[:space:]]' /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null \
      | awk '{ for (i = 2; i <= NF; i++) if ($i ~ /^[a-z+]+:\/\//) { print $i; break } }'
    grep -hE '^[[:space:]]*URIs:' /etc/apt/sources.list.d/*.sources 2>/dev/null \
      | awk '{ for (i = 2; i <= NF; i++) print $i }'
  } | sed 's|/*$||' | grep -E "/$ending\$" | head -n 1 || true
}
mirror=${DEBIAN13_MIRROR:-$(host_source debian)}
mirror=${mirror:-http://deb.debian.org/debian}
security=$(host_source debian-security)

mkdir -p "$cache" "$archives"
# One run at a time.
exec 9>"$cache/lock"
flock -n 9 || { echo "==> Another run holds $cache/lock" >&2; exit 1; }

# ---- The chroot's mounts, undone on every way out ---------------------------
mounted=()
mount_in() {  # mount_in TARGET MOUNT-ARGUMENTS...
  local target=$1
  shift
  mkdir -p "$target"
  mount "$@" "$target"
  mounted+=("$target")
}

# Processes still running inside the chroot (a server a test left behind)
# would keep its mounts busy.
end_chroot_processes() {
  local p root
  for p in /proc/[0-9]*; do
    root=$(readlink "$p/root" 2>/dev/null) || continue
    if [ "$root" = "$run" ]; then kill -9 "${p#/proc/}" 2>/dev/null || true; fi
  done
}

unmount_all() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" || true
  done
  mounted=()
}

# Removes the run's chroot, but never while anything is mounted below it:
# /dev there is the machine's own.
remove_run() {
  [ -d "$run" ] || return 0
  if findmnt -rn -o TARGET | grep -q "^$run/"; then
    echo "==> Not removing $run: something is still mounted below it" >&2
    return 1
  fi
  rm -rf --one-file-system "$run"
}

cleanup() {
  end_chroot_processes
  unmount_all
  if [ -z "$keep" ]; then remove_run; else echo "==> Kept the chroot in $run"; fi
}
trap cleanup EXIT

# ---- The base system, made once ------------------------------------------------
if [ ! -x "$base/bin/bash" ]; then
  if ! command -v debootstrap >/dev/null; then
    echo "==> Installing debootstrap"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
      debootstrap debian-archive-keyring
  fi
  echo "==> Making a Debian 13 ($suite) base system in $base from $mirror (takes a while)"
  rm -rf --one-file-system "$base.tmp"
  debootstrap --variant=minbase --cache-dir="$archives" \
    --keyring=/usr/share/keyrings/debian-archive-keyring.gpg "$suite" "$base.tmp" "$mirror"
  mv "$base.tmp" "$base"
else
  echo "==> Using the Debian 13 base system in $base"
fi

# ---- This run's chroot -----------------------------------------------------------
# A leftover of a run that was killed: its mounts first, then the folder.
{ findmnt -rn -o TARGET | grep "^$run/" || true; } | sort -r | while read -r target; do
  umount "$target" 2>/dev/null || umount -l "$target"
done
remove_run
echo "==> Copying the base system to $run"
cp -a "$base" "$run"

{
  echo "deb $mirror $suite main"
  echo "deb $mirror $suite-updates main"
  if [ -n "$security" ]; then echo "deb $security $suite-security main"; fi
} >"$run/etc/apt/sources.list"
cp /etc/resolv.conf "$run/etc/resolv.conf" 2>/dev/null || true
# No service starts inside the chroot when its package is installed.
printf '#!/bin/sh\nexit 101\n' >"$run/usr/sbin/policy-rc.d"
chmod 0755 "$run/usr/sbin/policy-rc.d"

mount_in "$run/proc" -t proc proc
mount_in "$run/sys" -t sysfs sysfs
mount_in "$run/dev" --bind /dev
mount_in "$run/dev/pts" --bind /dev/pts
mount_in "$run/dev/shm" -t tmpfs -o mode=1777 tmpfs
mount_in "$run/var/cache/apt/archives" --bind "$archives"

# The checkout as git has it (what is committed or staged, and new files
# that are not ignored), or else the folder without its build folders.
echo "==> Copying the checkout into the chroot (/root/trabolin)"
mkdir -p "$run/root/trabolin"
if [ -d .git ] || [ -f .git ]; then
  git -c safe.directory="$checkout" ls-files -z --cached --others --exclude-standard \
    | while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done \
    | tar --null -T - -cf - | tar -xf - -C "$run/root/trabolin"
else
  tar --exclude=./build --exclude='./build-*' -cf - . | tar -xf - -C "$run/root/trabolin"
fi

in_chroot() {
  chroot "$run" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin bash -c "$1"
}

echo "==> Running tools/test.sh in Debian 13: $(in_chroot '. /etc/os-release; echo "$PRETTY_NAME"')"
status=0
in_chroot 'cd /root/trabolin && tools/test.sh' || status=$?

if [ "$status" -eq 0 ]; then
  # A package is built on the release it is for: its Depends name the
  # library packages of that release (such as Debian 13's ...t64 names).
  echo "==> The Debian package built in Debian 13 depends on:"
  in_chroot 'cd /root/trabolin/build && cpack -G DEB -B /tmp/package >/dev/null &&
    dpkg-deb -f /tmp/package/trabolin_*.deb Depends' || status=$?
fi
echo "==> tools/test.sh in Debian 13 ended with status $status"
exit "$status"
