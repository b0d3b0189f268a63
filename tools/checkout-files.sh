# shellcheck shell=bash
# Copies the files of the checkout in the current folder into DEST: in a
# git checkout the files git tracks and the new ones it does not ignore
# (deleted ones left out), elsewhere everything but the build folders.
# Shared by tools/package.sh and tools/chroot-lib.sh.
copy_checkout_files() {
  local dest=$1
  if [ -d .git ] || [ -f .git ]; then
    git -c safe.directory="$(pwd)" ls-files -z --cached --others --exclude-standard \
      | while IFS= read -r -d '' f; do if [ -e "$f" ] || [ -L "$f" ]; then printf '%s\0' "$f"; fi; done \
      | tar --null -T - -cf - | tar -xf - -C "$dest"
  else
    tar --exclude=./build --exclude='./build-*' --exclude='./obj-*' -cf - . | tar -xf - -C "$dest"
  fi
}
