#!/usr/bin/env bash
# Builds the Debian package twice, as tools/package.sh builds it, under
# different conditions, and checks that both builds give byte-identical
# packages: the game's .deb and its -dbgsym .deb. Where they differ, runs
# diffoscope on them when it is installed (Debian: diffoscope-minimal).
#
# The two builds differ in: the folder they build in, the time they run at
# (one after the other, and the second with a clock that reads a day
# later where faketime is installed), the umask (022, 077), the time zone
# (UTC, Pacific/Auckland) and the locale (C.UTF-8, de_DE.UTF-8 where that
# is installed, else en_US.UTF-8 or POSIX).
# Not part of tools/test.sh: it builds the package twice (a few minutes).
#
# Usage: tools/check-reproducible.sh [--keep]
#   --keep   keep both builds' folders (their paths are printed)
set -euo pipefail
cd "$(dirname "$0")/.."

keep=""
case "${1:-}" in
  --keep) keep=1 ;;
  "") ;;
  *) sed -n '15,16s/^# \{0,1\}//p' "$0" >&2; exit 2 ;;
esac

tools/install-deps.sh --test
version=$(dpkg-parsechangelog -l debian/changelog -S Version)
arch=$(dpkg --print-architecture)

first=$(mktemp -d "${TMPDIR:-/tmp}/trabolin-repro-a.XXXXXX")
second=$(mktemp -d "${TMPDIR:-/tmp}/trabolin-repro-second-build.XXXXXX")
if [ -z "$keep" ]; then trap 'rm -rf "$first" "$second"' EXIT; fi

# A locale other than C, where one is installed.
other_locale=POSIX
for l in de_DE.utf8 en_US.utf8; do
  if locale -a 2>/dev/null | grep -qx "$l"; then other_locale=${l%.utf8}.UTF-8; break; fi
done
later=()
if command -v faketime >/dev/null; then later=(faketime -f +1d); fi

echo "==> First build in $first (umask 022, TZ=UTC, LC_ALL=C.UTF-8)"
(umask 022 && TZ=UTC LC_ALL=C.UTF-8 LANG=C.UTF-8 tools/package.sh --work "$first" --no-checks)
echo "==> Second build in $second (umask 077, TZ=Pacific/Auckland, LC_ALL=$other_locale${later:+, a day later})"
(umask 077 && TZ=Pacific/Auckland LC_ALL=$other_locale LANG=$other_locale \
  "${later[@]}" tools/package.sh --work "$second" --no-checks)

status=0
for name in "trabolin_${version}_${arch}.deb" "trabolin-dbgsym_${version}_${arch}.deb"; do
  if cmp -s "$first/$name" "$second/$name"; then
    echo "==> $name: identical ($(sha256sum <"$first/$name" | cut -d' ' -f1))"
  else
    status=1
    echo "==> $name: the two builds DIFFER"
    if command -v diffoscope >/dev/null; then
      diffoscope "$first/$name" "$second/$name" || true
    else
      echo "    (install diffoscope-minimal to see where)"
    fi
  fi
done
[ -z "$keep" ] || echo "==> Kept $first and $second"
if [ "$status" -eq 0 ]; then
  echo "==> The two builds gave identical packages"
else
  echo "==> FAILED: the builds are not reproducible"
fi
exit "$status"
