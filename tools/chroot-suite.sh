# shellcheck shell=bash
# The arguments the chroot scripts for either release share
# (tools/autopkgtest-chroot.sh, tools/play-in-chroot.sh):
#   bookworm|trixie [--keep]
# Source it with the script's own arguments after `cd` to the checkout;
# `usage_lines` names the lines of the calling script's header comment
# that explain them (for sed, e.g. '7,12'). It sets:
#   suite, number   the release's code name and number (12, 13)
#   keep            non-empty with --keep
#   cache           $TRABOLIN_DEBIAN12_CACHE or $TRABOLIN_DEBIAN13_CACHE, by
#                   default /var/cache/trabolin-debian12 or -13
# and runs the script anew through sudo when it is not root.
suite=${1:-}
keep=""
case "${2:-}" in
  --keep) keep=1 ;;
  "") ;;
  *) suite="" ;;
esac
case "$suite" in
  bookworm) number=12 ;;
  trixie) number=13 ;;
  *) sed -n "${usage_lines}s/^# \{0,1\}//p" "$0" >&2; exit 2 ;;
esac
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "==> $0 needs root (debootstrap, chroot, mount)" >&2; exit 1; }
  exec sudo TRABOLIN_DEBIAN${number}_CACHE="$(printenv "TRABOLIN_DEBIAN${number}_CACHE" || true)" "$0" "$@"
fi
cache=$(printenv "TRABOLIN_DEBIAN${number}_CACHE" || true)
cache=${cache:-/var/cache/trabolin-debian$number}
