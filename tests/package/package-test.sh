#!/usr/bin/env bash
# Builds the Debian package as tools/package.sh builds it (dpkg-buildpackage
# with the nocheck profile, then lintian, hardening-check and the metadata
# validators), unpacks it into a folder of its own, checks what it holds,
# and plays the unpacked game under Xvfb with a home of its own: greeting,
# "Steigend", the first level solved, Save.dat in the player's data folder
# and nothing written anywhere else, then "Laden". The installed package is
# tested by its own test (debian/tests) instead.
# Usage: package-test.sh <source folder> <version>
#    or: package-test.sh --metainfo <metainfo file>   (validates that file only)
#    or: package-test.sh --hardening <executable>     (hardening-check on it only)
# Exits 77 (skipped) where there is no dpkg-buildpackage, that is off Debian.
set -euo pipefail

# The AppStream metadata, as appstreamcli validates it, pedantic notes
# included. The game has no home page, and an address made up for the check
# would be worse than none: appstreamcli 1.0 (Debian 13) warns
# url-homepage-missing, and that one issue is taken as a note here, and
# nowhere else. Debian 12's appstreamcli does not check it and knows no
# such tag to take as a note. The notes that remain: cid-contains-uppercase-
# letter (pedantic; explained in packaging/CMakeLists.txt) and, on Debian
# 12 only, unknown-tag developer (appstreamcli 0.16 predates the developer
# element, which 1.0 asks for).
validate_metainfo() {
  local out status=0
  out=$(appstreamcli validate --pedantic --no-net --override=url-homepage-missing=info "$1" 2>&1) || status=$?
  if [[ "$out" == *"'url-homepage-missing' is not recognized"* ]]; then
    status=0
    out=$(appstreamcli validate --pedantic --no-net "$1" 2>&1) || status=$?
  fi
  printf '%s\n' "$out"
  return "$status"
}

# The game's hardening as hardening-check (devscripts) finds it: position
# independent, stack protector, fortified functions, read-only relocations
# and immediate binding must each say "yes". Stack-clash and control-flow
# protection are asked for with their compiler flags (debian/rules) and
# printed; hardening-check cannot always see them in the binary (see the
# README).
check_hardening() {
  local out status=0 feature
  out=$(hardening-check "$1" 2>&1) || true
  printf '%s\n' "$out"
  for feature in "Position Independent Executable" "Stack protected" "Fortify Source functions" \
    "Read-only relocations" "Immediate binding"; do
    if ! grep -q "^ $feature: yes" <<<"$out"; then
      echo "package: FAILED: hardening-check does not say yes for \"$feature\""
      status=1
    fi
  done
  return "$status"
}

case "${1:-}" in
  --metainfo) validate_metainfo "$2"; exit ;;
  --hardening) check_hardening "$2"; exit ;;
esac

source=$(cd "$1" && pwd)
version=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/support/e2e.sh
. "$here/../support/e2e.sh" package
# No session bus for the build and its checks; the game gets one of its
# own (play-smoke.sh).
e2e_no_session_bus

if ! command -v dpkg-buildpackage >/dev/null; then
  echo "package: SKIPPED: dpkg-buildpackage is missing (not a Debian system), so no Debian package can be built"
  exit 77
fi
for tool in dh lintian hardening-check dpkg-shlibdeps file desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "package: $tool is missing (tools/install-deps.sh --test installs it)"; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# What the tools write to the temporary folder and leave there (lintian's
# caches, a runtime folder Qt makes where the session has none) goes with
# the test's own folder.
mkdir "$work/tmp"
export TMPDIR="$work/tmp"
step() { echo "package: $*"; }
fail() { echo "package: FAILED: $*"; exit 1; }

step "building the package with tools/package.sh (dpkg-buildpackage, lintian, hardening-check)"
bash "$source/tools/package.sh" --work "$work/out" >"$work/package.log" 2>&1 \
  || { cat "$work/package.log"; fail "tools/package.sh failed"; }
sed -n '/^==> lintian/,$p' "$work/package.log"
arch=$(dpkg --print-architecture)
deb="$work/out/trabolin_${version}_${arch}.deb"
[ -f "$deb" ] || { ls "$work/out"; fail "no trabolin_${version}_${arch}.deb"; }
dbgsym="$work/out/trabolin-dbgsym_${version}_${arch}.deb"
[ -f "$dbgsym" ] || { ls "$work/out"; fail "no trabolin-dbgsym_${version}_${arch}.deb"; }
# The source package holds the checkout's files and no build folder.
tarball="$work/out/trabolin_${version}.tar.xz"
[ -f "$tarball" ] || { ls "$work/out"; fail "no trabolin_${version}.tar.xz"; }
sources=$(tar -tJf "$tarball")
grep -qx "trabolin-${version}/debian/rules" <<<"$sources" || fail "the source package lacks debian/rules"
if grep -E "^trabolin-${version}/(build|build-[^/]*|obj-[^/]*)/" <<<"$sources"; then
  fail "the source package holds build folders"
fi

step "checking the control fields"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = trabolin ] || fail "package name $(field Package)"
[ "$(field Version)" = "$version" ] || fail "version $(field Version)"
[ "$(field Section)" = games ] || fail "section $(field Section)"
depends=$(field Depends)
step "Depends: $depends"
for needed in qt6-translations-l10n libqt6widgets6 libsdl2-2.0-0; do
  [[ ", $depends," == *", $needed "* || ", $depends," == *", $needed,"* ]] || fail "Depends lacks $needed"
done
[[ "$depends" != *-dev* ]] || fail "Depends names a -dev package"
# A package is built on the Debian release it is for: every package it
# depends on is one of this system's, under the name this release gives
# it (such as Debian 13's libqt6core6t64 for Debian 12's libqt6core6).
for name in $(sed 's/([^)]*)//g; s/[,|]/ /g' <<<"$depends"); do
  dpkg-query -W "$name" >/dev/null 2>&1 || fail "Depends names $name, which this system does not have"
done
[ "$(field Recommends)" = xdg-utils ] || fail "Recommends is \"$(field Recommends)\""
[ "$(dpkg-deb -f "$dbgsym" Package)" = trabolin-dbgsym ] || fail "the debug symbols' package is $(dpkg-deb -f "$dbgsym" Package)"
grep -q '/usr/lib/debug/.build-id/.*\.debug$' <<<"$(dpkg-deb -c "$dbgsym")" \
  || fail "the debug symbols' package holds no symbols"
# No maintainer scripts: installing writes nothing but the package's own
# files, so removing it leaves nothing behind but the players' saves.
control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | sort | tr '\n' ' ')
[ "$control" = "control md5sums " ] || fail "the control archive holds: $control"

# Stack-clash and control-flow protection, asked for with their compiler
# flags (debian/rules): hardening-check recognises the first only where a
# function probes the stack in a loop, and the second only where every
# object linked is marked, the C library's start files too (Debian 12's are
# not). The compiler's own record in the debug symbols (DW_AT_producer)
# shows that every C++ file of the game was compiled with both.
step "checking the compiler's flags recorded in the debug symbols"
dpkg-deb -x "$dbgsym" "$work/dbgsym"
producers=$(find "$work/dbgsym/usr/lib/debug" -name '*.debug' -exec readelf --debug-dump=info {} + 2>/dev/null \
  | sed -n 's/.*DW_AT_producer *:.*\(GNU C++.*\)$/\1/p' | sort -u)
[ -n "$producers" ] || fail "the debug symbols record no C++ compilation"
flags=(-fstack-protector-strong -fstack-clash-protection)
[ "$arch" != amd64 ] || flags+=(-fcf-protection)
for flag in "${flags[@]}"; do
  without=$(grep -vF -- "$flag" <<<"$producers" || true)
  [ -z "$without" ] || fail "compiled without $flag: $without"
done
step "every C++ file compiled with ${flags[*]}"

step "unpacking with dpkg-deb -x"
root="$work/root"
dpkg-deb -x "$deb" "$root"
expected=(
  usr/games/trabolin
  usr/share/applications/de.trabolin.Trabolin.desktop
  usr/share/doc/trabolin/changelog.gz
  usr/share/doc/trabolin/copyright
  usr/share/games/trabolin/daten/Beschreibung.doc
  usr/share/games/trabolin/musik/Einschlag.wav
  usr/share/games/trabolin/musik/Fahne.wav
  usr/share/games/trabolin/musik/Flut.wav
  usr/share/games/trabolin/musik/Hinweis.wav
  usr/share/games/trabolin/musik/Leer.wav
  usr/share/games/trabolin/musik/Rand.wav
  usr/share/games/trabolin/musik/Zahl.wav
  usr/share/games/trabolin/musik/highlite.wav
  usr/share/games/trabolin/musik/treffer.wav
  usr/share/man/de/man6/trabolin.6.gz
  usr/share/man/man6/trabolin.6.gz
  usr/share/metainfo/de.trabolin.Trabolin.metainfo.xml
)
# The lintian override of Debian 13's AppStream check, where the lintian
# here knows its tag (debian/rules); Debian 12's does not.
if lintian-explain-tags --no-user-dirs --tags appstream-metadata-validation-failed >/dev/null 2>&1; then
  expected+=(usr/share/lintian/overrides/trabolin)
fi
for size in 16 24 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/de.trabolin.Trabolin.png")
  file -b "$root/usr/share/icons/hicolor/${size}x${size}/apps/de.trabolin.Trabolin.png" \
    | grep -q "PNG image data, $size x $size" || fail "the ${size} px icon is not a ${size} x ${size} PNG"
done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . -type f | sed 's|^\./||' | sort) \
  || fail "the package holds other files than these"
[ -x "$root/usr/games/trabolin" ] || fail "the game is not executable"
file -b "$root/usr/games/trabolin" | grep -q ', stripped' || fail "the game is not stripped"
for page in usr/share/man/man6/trabolin.6.gz usr/share/man/de/man6/trabolin.6.gz usr/share/doc/trabolin/changelog.gz; do
  gzip -t "$root/$page" || fail "$page is no gzip file"
done
zcat "$root/usr/share/doc/trabolin/changelog.gz" | head -n 1 | grep -q "^trabolin ($version) " \
  || fail "the changelog does not start with version $version"

step "validating the desktop entry and the AppStream metadata"
desktop-file-validate "$root/usr/share/applications/de.trabolin.Trabolin.desktop" || fail "desktop-file-validate"
validate_metainfo "$root/usr/share/metainfo/de.trabolin.Trabolin.metainfo.xml" \
  || fail "appstreamcli validate"

# The player: a home of their own, a data folder outside it (so that the
# test sees that XDG_DATA_HOME is honoured), settings and caches kept apart,
# and a working folder that must stay empty.
mkdir -p "$work/home" "$work/data" "$work/config" "$work/cache" "$work/run"
(cd "$root" && find . -printf '%p %s %m %T@\n' | sort) >"$work/before"
step "playing the unpacked game"
(
  cd "$work/run"
  export HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
    XDG_CACHE_HOME="$work/cache"
  bash "$here/../smoke/play-smoke.sh" --installed "$root/usr/games/trabolin" "$work/data/trabolin"
) || fail "playing the unpacked game"

step "checking that the game wrote Save.dat and nothing else"
[ "$(cd "$work/data" && find . -mindepth 1 | sort | tr '\n' ' ')" = "./trabolin ./trabolin/Save.dat " ] \
  || fail "the player's data folder holds: $(cd "$work/data" && find . -mindepth 1 | tr '\n' ' ')"
# Qt's file dialogs (the editor's) keep their own history in the settings
# folder, QtProject.conf, whether or not they were opened; nothing else.
config=$(cd "$work/config" && find . -mindepth 1 | sort | tr '\n' ' ')
[ -z "$config" ] || [ "$config" = "./QtProject.conf " ] || fail "the settings folder holds: $config"
[ -z "$(ls -A "$work/cache")" ] || step "libraries' caches: $(cd "$work/cache" && find . -mindepth 1 -maxdepth 2 | tr '\n' ' ')"
[ -z "$(ls -A "$work/home")" ] || fail "the home folder holds: $(cd "$work/home" && find . -mindepth 1 | tr '\n' ' ')"
[ -z "$(ls -A "$work/run")" ] || fail "the working folder holds: $(ls -A "$work/run")"
diff "$work/before" <(cd "$root" && find . -printf '%p %s %m %T@\n' | sort) \
  || fail "the unpacked package changed"
step "passed"
