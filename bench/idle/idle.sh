# mironea-idle's own cost and speed, on an X server of its own with a session bus:
# - while waiting (wait of two hours), its context switches over 60 s and its memory (VmRSS, VmHWM);
# - from the moment the wait has passed to the screensaver's first frame (median of 5 rounds).
# Usage: idle.sh DIST_DIR [SCREEN (default 1920x1080)]
set -euo pipefail
dist=$1
size=${2:-1920x1080}
here=$(cd "$(dirname "$0")" && pwd)
[ -n "${MIRONEA_BENCH_INNER:-}" ] || exec env MIRONEA_BENCH_INNER=1 \
    xvfb-run -a -s "-screen 0 ${size}x24" dbus-run-session -- bash "$0" "$@"

work=$(mktemp -d)
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
mkdir -p "$HOME/Documents" && mkdir -m 700 "$XDG_RUNTIME_DIR"
trap 'kill $idle 2>/dev/null; rm -rf "$work"' EXIT
load() { cut -d' ' -f1 /proc/loadavg; }
field() { awk -v key="$2:" '$1 == key { print $2 }' "/proc/$1/status"; }
switches() { echo $(( $(field "$1" voluntary_ctxt_switches) + $(field "$1" nonvoluntary_ctxt_switches) )); }

"$dist/mironea-idle" --verbose --wait 7200 2>"$work/log" &
idle=$!
until grep -q waiting "$work/log"; do sleep 0.1; done
sleep 1 # settled after start-up
before=$(switches $idle)
sleep 60
after=$(switches $idle)
echo "mironea-idle waiting: $(( after - before )) context switches in 60 s; VmRSS $(field $idle VmRSS) kB," \
     "VmHWM $(field $idle VmHWM) kB (load $(load))"
kill $idle; wait $idle || true

# Each line of the log with the time it was written, in ms.
stamp() { while IFS= read -r line; do echo "$(( $(date +%s%N) / 1000000 )) $line"; done; }
wait_seconds=2
for _ in 1 2 3 4 5; do
    MIRONEA_EXIT_AFTER_FIRST_FRAME=1 "$dist/mironea-idle" --verbose --once --wait $wait_seconds 2>&1 | stamp >"$work/round"
    waiting=$(awk '/waiting/ { print $1; exit }' "$work/round")
    started=$(awk '/idle: started/ { print $1; exit }' "$work/round")
    framed=$(awk '/ended with status/ { print $1; exit }' "$work/round")
    echo "$(( started - waiting - wait_seconds * 1000 )) $(( framed - started ))"
done | sort -n -k2 | awk -v where="$size" -v load="$(load)" '{ lag[NR] = $1; frame[NR] = $2 } END {
    m = int((NR + 1) / 2)
    printf "idle passed -> first frame (%s): median %d ms, min %d ms, max %d ms; the wait noticed %d ms late (load %s)\n",
        where, frame[m], frame[1], frame[NR], lag[m], load }'
