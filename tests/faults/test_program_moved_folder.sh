#!/usr/bin/env bash
# The program's folder under a name that is not UTF-8, quit, then moved: the
# saved file names no folder and its text survives, and the program starts
# from the new place. Logos that cannot be read, there or anywhere, leave the
# console as quiet as logos that load.
source "$(dirname "$0")/../e2e/lib.sh"
start_x

# quiet_start DIR WHAT: starts the program on the test's display until its
# first paint; nothing may reach its standard error. (The offscreen platform
# remarks on every raise and size hint it lacks, which no display prints.)
quiet_start() {
  local status=0
  (cd "$1" && exec timeout 60 env FENDREL_EXIT_AFTER_START=1 \
    BROWSER=/bin/true ./fendrel >"$E2E_WORK/stdout.txt" 2>"$E2E_WORK/stderr.txt") || status=$?
  check_eq 0 "$status" "$2: the start"
  [ ! -s "$E2E_WORK/stderr.txt" ] || fail "$2: the program printed:
$(head -c 2000 "$E2E_WORK/stderr.txt")"
  log "$2: started without a word on the console"
}

app=$E2E_WORK/$'caf\xe9 folder'  # Latin-1, as an older Linux system names folders
make_app "$app"
make_catalogue 3 | sed -e 's/^name=Engine 1$/name=Café crème/' -e 's/^1=first$/1=café/' \
  >"$app/fendrel.ini"
quiet_start "$app" "a folder whose name is not UTF-8"

start_app "$app" BROWSER=/bin/true
click_control "$MAIN" quit_button
wait_app_exit
cp "$app/fendrel.ini" "$E2E_ARTIFACTS/saved.ini"
grep -qF "$E2E_WORK" "$app/fendrel.ini" && fail "the saved file names the program's folder"
check_eq 3 "$(grep -c '^pic=\\logo\\google.bmp' "$app/fendrel.ini")" "logo paths in the file's form"
python3 -c 'import sys; open(sys.argv[1], "rb").read().decode("utf-8")' "$app/fendrel.ini" ||
  fail "the saved file is no longer UTF-8"
grep -q '^name=Café crème$' "$app/fendrel.ini" || fail "a name beyond ASCII changed"
grep -q '^1=café$' "$app/fendrel.ini" || fail "a keyword beyond ASCII changed"

moved=$E2E_WORK/moved/elsewhere
mkdir -p "$(dirname "$moved")"
mv "$app" "$moved"
quiet_start "$moved" "the moved folder"

rm -r "$moved/logo"
quiet_start "$moved" "logos that are gone"
mkdir "$moved/logo"
printf 'not a picture\n' >"$moved/logo/google.bmp"
quiet_start "$moved" "a logo that is no picture"
