#!/usr/bin/env bash
# Settings files of random or hostile content start the program without a
# crash: it reaches its first paint and ends by itself (FENDREL_EXIT_AFTER_START),
# leaving the file as it was. A few of them also go through a full run and a
# quit, and the saved file starts again.
source "$(dirname "$0")/../e2e/lib.sh"
start_x
app=$E2E_WORK/app
make_app "$app"
files=$E2E_WORK/files
mkdir -p "$files"

python3 - "$files" <<'PY'
import os, random, sys
out = sys.argv[1]
rnd = random.Random(int.from_bytes(os.urandom(4), "little"))
general = "[general]\nstatusbar=1\nontop=0\nbrowser=NN\nleft=3000\ntop=1500\n"
def entry(n, **fields):
    keys = dict(name=f"E{n}", cat="C", home="http://127.0.0.1:9/", adv="", pre="http://127.0.0.1:9/?q=", suf="", pic="")
    keys.update(fields)
    return f"[{n}]\n" + "".join(f"{k}={v}\n" for k, v in keys.items())
files = {
    "empty": b"",
    "huge-values": (general + "[engines]\ntotal=2\nstartup=1\n" + entry(1, name="N" * 1_000_000)
                    + entry(2, pre="p" * 2_000_000, pic="\\logo\\" + "x" * 100_000)).encode(),
    "ten-thousand-sections": (general + "[engines]\ntotal=100\nstartup=50\n"
                              + "".join(entry(n) for n in range(1, 10_001))).encode(),
    "binary": os.urandom(256 * 1024),
    "binary-with-headers": b"".join(rnd.choice([b"[engines]\n", b"total=", b"[1]\n", b"name=", b"\r\n", b"\x00", b"\xff\xfe"]) + os.urandom(rnd.randint(0, 64)) for _ in range(4000)),
    "no-sections": b"statusbar=1\ntotal=5\nname=Loose\npre=http://127.0.0.1:9/?q=\n" * 100,
    "total-999999": (general + "[engines]\ntotal=999999\nstartup=999999\n" + entry(1) + entry(2)).encode(),
    "negative-and-junk": (
        "[general]\nstatusbar=-7\nontop=banana\nbrowser=\x07\nleft=-99999999999999999999\ntop=1e309\n"
        "[history]\n3=gap\n5=end\n[engines]\ntotal=-3\nstartup=-1\n" + entry(1)).encode(),
    "utf16-bom": "\ufeff[general]\r\nstatusbar=1\r\n[engines]\r\ntotal=1\r\n[1]\r\nname=Wide\r\n".encode("utf-16"),
    "long-line": b"[1]\nname=" + b"\t" * 3_000_000 + b"\n",
}
for name, data in files.items():
    with open(os.path.join(out, name + ".ini"), "wb") as f:
        f.write(data)
PY

for file in "$files"/*.ini; do
  name=$(basename "$file" .ini)
  cp "$file" "$app/fendrel.ini"
  status=0
  (cd "$app" && exec timeout 60 env FENDREL_EXIT_AFTER_START=1 BROWSER=/bin/true ./fendrel \
    >>"$E2E_WORK/fendrel.log" 2>&1) || status=$?
  [ "$status" -eq 0 ] || { cp "$file" "$E2E_ARTIFACTS/"; fail "$name: the start ended with status $status"; }
  cmp -s "$file" "$app/fendrel.ini" || fail "$name: a start that did not quit changed the file"
  log "$name: started and painted"
done

# Full runs: start, quit, start again from what was saved.
for name in ten-thousand-sections total-999999 binary-with-headers negative-and-junk; do
  cp "$files/$name.ini" "$app/fendrel.ini"
  start_app "$app" BROWSER=/bin/true
  click_control "$MAIN" quit_button
  # A full catalogue says at exit that only the first 100 entries are saved.
  deadline=$((SECONDS + 30))
  while _alive "$APP_PID" && [ "$SECONDS" -le "$deadline" ]; do
    if box=$(wait_window Fendrel 0 "$MAIN"); then
      shot "$name-capacity"
      focus "$box"
      press Return
      wait_hidden "$box"
    fi
    sleep 0.05
  done
  wait_app_exit 1
  status=0
  (cd "$app" && exec timeout 60 env FENDREL_EXIT_AFTER_START=1 BROWSER=/bin/true ./fendrel \
    >>"$E2E_WORK/fendrel.log" 2>&1) || status=$?
  check_eq 0 "$status" "$name: the start after a save"
  log "$name: quit and started again"
done
