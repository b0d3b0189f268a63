# A fresh Debian chroot for the scripts that test in one
# (tools/test-debian13.sh, tools/autopkgtest-chroot.sh). Source it as root
# after setting:
#   suite     the Debian release's code name (bookworm, trixie)
#   cache     the cache folder outside the checkout, which holds:
#     base/           the bare system debootstrap made, made once and never
#                     changed afterwards (remove the cache to make it anew)
#     apt-archives/   the packages apt downloaded, so a run does not fetch
#                     them again
#     run/            this run's chroot: a copy of base/, removed at the end
#                     (or at the next run)
#   keep      non-empty: leave run/ in place at the end
# Then: make_base, new_run, copy_checkout DEST, in_chroot 'COMMANDS'.
# Every mount below run/ is undone on any way out (the EXIT trap).
# shellcheck source=tools/checkout-files.sh
. "$(dirname "${BASH_SOURCE[0]}")/checkout-files.sh"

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
mirror=${DEBIAN_MIRROR:-${DEBIAN13_MIRROR:-$(host_source debian)}}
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

end_run() {
  end_chroot_processes
  unmount_all
}

cleanup() {
  end_run
  if [ -z "$keep" ]; then remove_run; else echo "==> Kept the chroot in $run"; fi
}
trap cleanup EXIT

# ---- The base system, made once ------------------------------------------------
make_base() {
  if [ -x "$base/bin/bash" ]; then
    echo "==> Using the Debian $suite base system in $base"
    return
  fi
  if ! command -v debootstrap >/dev/null; then
    echo "==> Installing debootstrap"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
      debootstrap debian-archive-keyring
  fi
  echo "==> Making a Debian $suite base system in $base from $mirror (takes a while)"
  rm -rf --one-file-system "$base.tmp"
  debootstrap --variant=minbase --cache-dir="$archives" \
    --keyring=/usr/share/keyrings/debian-archive-keyring.gpg "$suite" "$base.tmp" "$mirror"
  mv "$base.tmp" "$base"
}

# ---- A fresh chroot: a copy of the base system, mounted --------------------
new_run() {
  end_run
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
}

# The checkout as git has it (what is committed or staged, and new files
# that are not ignored), or else the folder without its build folders,
# copied to DEST inside the chroot.
copy_checkout() {
  local dest="$run/$1"
  echo "==> Copying the checkout into the chroot ($1)"
  mkdir -p "$dest"
  copy_checkout_files "$dest"
}

in_chroot() {
  chroot "$run" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin bash -c "$1"
}
