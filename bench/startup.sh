#!/bin/sh
# Start-up benchmark: time from starting the process to its first window on screen, and peak
# resident memory, for the launcher and for a plain Qt window started the same way.
#   bench/startup.sh [BUILD_DIR] [RUNS]
# Runs on a private virtual display (xvfb-run) unless DISPLAY is already set.
set -eu
build=${1:-build}
runs=${2:-20}
program="$build/bench/bench_startup"
[ -x "$program" ] || { echo "build $program first" >&2; exit 2; }

if [ -z "${DISPLAY:-}" ] && [ -z "${BENCH_IN_XVFB:-}" ]; then
    BENCH_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs"
fi

measure() { # mode -> "median_ms max_peak_kb"
    mode=$1
    i=0
    : >/tmp/bench_startup.$$
    while [ "$i" -lt "$runs" ]; do
        start=$(date +%s%N)
        out=$("$program" "$mode" 2>/dev/null)
        shown=$(echo "$out" | sed -n 's/.*shown_ns=\([0-9]*\).*/\1/p')
        peak=$(echo "$out" | sed -n 's/.*peak_kb=\([0-9]*\).*/\1/p')
        echo "$(( (shown - start) / 1000 )) $peak" >>/tmp/bench_startup.$$
        i=$((i + 1))
    done
    sort -n /tmp/bench_startup.$$ | awk '{ t[NR] = $1; if ($2 > p) p = $2 }
        END { m = t[int((NR + 1) / 2)]; printf "median %.1f ms (min %.1f, max %.1f), peak RSS %.1f MiB\n",
              m / 1000, t[1] / 1000, t[NR] / 1000, p / 1024 }'
    rm -f /tmp/bench_startup.$$
}

echo "runs: $runs"
printf 'plain Qt window:          '; measure plain
printf 'launcher, splash:         '; measure launcher
printf 'launcher, main window:    '; measure main
