#!/usr/bin/env bash
# Orca's where-am-I on the board, pressed once and twice, TRIES times each
# (20 unless given), in Orca's desktop layout (keypad Enter) and then its
# laptop layout (Caps Lock+Return), with the real Orca as the Orca test
# starts it; prints in how many tries the field changed. Not part of the
# test command: a measure, not a check.
# Usage: tools/orca-where-am-i-series.sh <build folder> [TRIES]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: $0 <build folder> [TRIES]}
tries=${2:-20}
log=$(mktemp "${TMPDIR:-/tmp}/orca-series.XXXXXX")
status=0
ORCA_SERIES=$tries bash "$here/../tests/access/orca-test.sh" "$build" >"$log" 2>&1 || status=$?
grep -E 'SERIES|FAILED|SKIPPED|layout$' "$log"
echo "(the whole output: $log)"
exit "$status"
