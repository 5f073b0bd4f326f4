#!/usr/bin/env bash
# A save that cannot be written (a file unreadable at start, a read-only file
# system, a full one): the program says so, "Retry" fails again where it is
# offered, "Quit without saving" ends it, and the old file is intact.
source "$(dirname "$0")/../e2e/lib.sh"
start_x

scratch() {  # DIR OPTIONS: a tmpfs of its own, or exit 77 (skip)
  mkdir -p "$1"
  if ! mount -t tmpfs -o "$2" fendrel-faults "$1" 2>"$E2E_WORK/mount.log"; then
    log "SKIP: mounting a tmpfs is not permitted here ($(cat "$E2E_WORK/mount.log"))"
    exit 77
  fi
  on_exit "umount -l '$1'"
}

# failed_quit NAME: quit; the message about the failed save appears (BOX).
failed_quit() {
  click_control "$MAIN" quit_button
  BOX=$(wait_window Fendrel 10 "$MAIN") || fail "$1: no message about the failed save"
  shot "$1-message"
  focus "$BOX"
}
# answer KEYS...: presses them in the message box and waits for it to go.
answer() {
  press "$@"
  wait_hidden "$BOX"
}

# Room for the program and its logos, with some to spare: a sanitizer build of
# the program is several times the size of a release one.
room="$(($(du -sm "$FENDREL_BIN" | cut -f1) + $(du -sm "$FENDREL_SOURCE_DIR/data/logo" | cut -f1) + 8))m"

make_old() { make_catalogue 20 >"$1/fendrel.ini"; cp "$1/fendrel.ini" "$E2E_WORK/old.ini"; }

# The strip is 207 pixels wide inside its frame; a message box is not.
client_width() { xdotool getwindowgeometry "$1" | awk '/Geometry:/ {split($2, size, "x"); print size[1]}'; }
two_titled_fendrel() { [ "$(windows_named Fendrel | wc -l)" -ge 2 ]; }

# A file that could not be read at start: a box says so at once, beside the
# strip; at quit no try can succeed, so the box says why and offers only to
# quit; the program ends and the file is as it was.
dir=$E2E_WORK/unreadable
make_app "$dir"
rm "$dir/fendrel.ini"
mkdir "$dir/fendrel.ini"
start_app "$dir" BROWSER=/bin/true
wait_until 15 two_titled_fendrel || fail "unreadable: no box at start"
BOX=""
for id in $(windows_named Fendrel); do
  if [ "$(client_width "$id")" = 207 ]; then MAIN=$id; else BOX=$id; fi
done
[ -n "$BOX" ] || fail "unreadable: the box at start is not told from the strip"
shot unreadable-start
focus "$BOX"
answer Return                    # the one button
failed_quit unreadable
answer Return                    # the one button
wait_app_exit
[ -d "$dir/fendrel.ini" ] || fail "unreadable: the folder in the file's place changed"

# A read-only file system: Retry fails again, "Quit without saving" ends the program.
dir=$E2E_WORK/readonly
scratch "$dir" "size=$room,mode=0755"
make_app "$dir"
make_old "$dir"
mount -o remount,ro "$dir" || fail "remounting read-only"
start_app "$dir" BROWSER=/bin/true
failed_quit read-only
answer Return                    # Retry, the default button
BOX=$(wait_window Fendrel 10 "$MAIN") || fail "read-only: Retry did not ask again"
focus "$BOX"
answer Tab space                 # "Quit without saving"
wait_app_exit
cmp -s "$E2E_WORK/old.ini" "$dir/fendrel.ini" || fail "read-only: the old file changed"

# A full file system: the save fails and leaves no partial file; Retry once
# there is room saves the new file.
dir=$E2E_WORK/full
scratch "$dir" "size=$room,mode=0755"
make_app "$dir"
make_old "$dir"
start_app "$dir" BROWSER=/bin/true
dd if=/dev/zero of="$dir/filler" bs=64k 2>/dev/null || true
failed_quit full
cmp -s "$E2E_WORK/old.ini" "$dir/fendrel.ini" || fail "full: the old file changed"
check_eq 0 "$(find "$dir" -maxdepth 1 -name '.fendrel.ini.*.tmp' | wc -l)" "full: temporary files left"
rm "$dir/filler"
inode=$(stat -c %i "$dir/fendrel.ini")
answer Return                    # Retry, now with room
wait_app_exit
# A save puts a new file in place of the old one.
[ "$(stat -c %i "$dir/fendrel.ini")" != "$inode" ] || fail "full: Retry with room did not save"
