#!/bin/bash
# Launches with large chosen bot and chat files, each killed with SIGKILL at a random moment,
# then one clean launch. After every run it checks that each file the launch writes is whole
# (its old bytes or a complete new text) and counts the hidden temporary and backup files left
# in the folders. Run by hand:
#   bench/killed_launches.sh [BUILD] [RUNS] [MEGABYTES] [FOLDER]
# (defaults: build, 50, 40, a new temporary folder; FOLDER may be on any disk, FAT included).
set -euo pipefail
build=${1:-build}
runs=${2:-50}
megabytes=${3:-40}
work=${4:-$(mktemp -d)}
program=$(realpath "$build/bench/bench_onelaunch")

make_folders() {  # FOLDER: a game, its modification folder and the two chosen files
    mkdir -p "$1/game/talvik" "$1/choice"
    printf '#!/bin/sh\nexit 0\n' > "$1/game/HL.exe"
    chmod +x "$1/game/HL.exe" 2> /dev/null || true  # FAT keeps no mode: every file runs
    printf 'name Player\r\n' > "$1/game/talvik/config.cfg"
    printf 'bind w +forward\r\n' > "$1/game/talvik/autoexec.cfg"
    printf 'old\r\n' > "$1/game/talvik/talvik.cfg"
}
launch() {  # FOLDER; run in the background with "&", the launcher itself is the job's process
    exec "$program" "$1/settings.ini" "$1/game" "$1/game/talvik" "$1/choice/mybots.cfg" \
        "$1/choice/mychat.cfg"
}
wait_for() {  # PID: its exit status
    local status=0
    wait "$1" || status=$?
    return $status
}

make_folders "$work"
python3 - "$work/choice" "$megabytes" <<'PY'
import sys
folder, size = sys.argv[1], int(sys.argv[2]) << 20
bots, chat = [b"# TVZ Bot Collection\r\n\r\n"], [b"# TVZ ChatFile\r\n*\r\n"]
n = total = 0
while total < size:
    n += 1
    bots.append(b'bot%d "Bot Number %d" gordon %d %d\r\n' % (n, n, n % 221, n * 7 % 221))
    chat.append(b"Got you, number %d!\r\n" % n)
    total += len(bots[-1])
chat.append(b"*\r\nNext time.\r\n*\r\n")
open(folder + "/mybots.cfg", "wb").write(b"".join(bots))
open(folder + "/mychat.cfg", "wb").write(b"".join(chat))
PY

# One clean launch beside it, on the same disk, gives the texts to expect and the time a
# launch takes.
reference=$work.reference
rm -rf "$reference"
make_folders "$reference"
cp "$work/choice/"* "$reference/choice/"
start=$(date +%s%N)
launch "$reference" &
wait_for $!
clean_ms=$(( ($(date +%s%N) - start) / 1000000 ))

check() {  # prints "DAMAGED_FILES LEFTOVER_FILES LEFTOVER_BYTES"
    python3 - "$work" "$reference" <<'PY'
import os, re, sys
work, ref = sys.argv[1], sys.argv[2]
mod, rmod = work + "/game/talvik", ref + "/game/talvik"
def read(p):
    try: return open(p, "rb").read()
    except FileNotFoundError: return None
damaged = []
def whole(name, ok):
    if not ok(read(mod + "/" + name)): damaged.append(name)
for name in ("mybots.cfg", "mychat.cfg"):
    whole(name, lambda b, n=name: b is None or b == read(work + "/choice/" + n) + b"\r\n")
whole("talvik.cfg", lambda b: b in (b"old\r\n", read(rmod + "/talvik.cfg")))
whole("config.cfg", lambda b: b is not None and
      re.fullmatch(rb"name Player\r\n(exec autoexec\.cfg\r\n\r\n)*", b) is not None)
head = b"bind w +forward\r\n"
block = read(rmod + "/autoexec.cfg")[len(head) + 2:]
whole("autoexec.cfg", lambda b: b == head or (b is not None and b.startswith(head) and
      b.endswith(block) and set(b[len(head):len(b) - len(block)].split(b"\r\n")) == {b""}))
settings = read(ref + "/settings.ini").replace(ref.encode(), work.encode())
half = settings.split(b"Talvik%20Location")[0]
if read(work + "/settings.ini") not in (None, settings, half): damaged.append("settings.ini")
left = [os.path.join(d, f) for d in (work, work + "/choice", mod) for f in os.listdir(d)
        if f.startswith(".")]
print(len(damaged), len(left), sum(os.path.getsize(p) for p in left), " ".join(damaged))
PY
}

echo "folder $work, $runs runs, ${megabytes} MiB files, a clean launch takes $clean_ms ms"
most_files=0 most_bytes=0 damaged_runs=0 killed=0
for ((run = 1; run <= runs; run++)); do
    delay=$(( RANDOM * 32768 + RANDOM ))
    delay=$(( delay % (clean_ms + 1) ))
    launch "$work" > /dev/null 2>&1 &
    pid=$!
    sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
    kill -KILL "$pid" 2> /dev/null || true
    status=0
    wait "$pid" 2> /dev/null || status=$?
    how=ended
    if (( status == 128 + 9 )); then how=killed; killed=$((killed + 1)); fi
    read -r bad files bytes names <<< "$(check)"
    printf 'run %2d %s after %5d ms: %d damaged %s, %d left behind (%d bytes)\n' \
        "$run" "$how" "$delay" "$bad" "${names:-}" "$files" "$bytes"
    (( bad > 0 )) && damaged_runs=$((damaged_runs + 1))
    (( files > most_files )) && most_files=$files
    (( bytes > most_bytes )) && most_bytes=$bytes
done
launch "$work" &
wait_for $!
read -r bad files bytes names <<< "$(check)"
echo "killed before the end: $killed of $runs runs; runs with a damaged file: $damaged_runs;" \
    "most left behind at once: $most_files files ($most_bytes bytes)"
echo "after one clean launch: $bad damaged ${names:-}, $files left behind ($bytes bytes)"
rm -rf "$reference"
