#!/usr/bin/env bash
# The plain install (cmake --install BUILD --prefix DIR) lays out the
# portable folder and nothing of the system layout: the game with daten/
# and musik/ beside it, its icon, and the package's desktop entry pointed
# at this folder.
# Usage: folder-install-test.sh <build folder> <source folder>
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
# shellcheck source=tests/support/e2e.sh
. "$(dirname "$0")/../support/e2e.sh" install && e2e_no_session_bus
command -v desktop-file-validate >/dev/null \
  || { echo "install: desktop-file-validate is missing (tools/install-deps.sh --test installs it)"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "install: FAILED: $*"; exit 1; }
# A folder whose name has a space, as a player's may.
prefix="$work/Meine Spiele/Trabolin"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "cmake --install"; }

expected=(Trabolin trabolin.desktop trabolin.png)
for f in "$source"/daten/* "$source"/musik/*; do expected+=("${f#"$source"/}"); done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$prefix" && find . -type f | sed 's|^\./||' | sort) \
  || fail "the folder holds other files than these"

entry="$prefix/trabolin.desktop"
desktop-file-validate "$entry" || fail "desktop-file-validate"
# The package's entry, line for line, but for where the game is.
packaged="$source/packaging/de.trabolin.Trabolin.desktop"
diff <(grep -v '^\(Exec\|Icon\)=' "$packaged") <(grep -v '^\(Exec\|Icon\|Path\)=' "$entry") \
  || fail "the entry differs from the package's in more than the game's place"
for line in "Exec=\"$prefix/Trabolin\"" "Path=$prefix" "Icon=$prefix/trabolin.png"; do
  grep -qxF "$line" "$entry" || fail "the entry lacks the line $line"
done
echo "install: passed"
