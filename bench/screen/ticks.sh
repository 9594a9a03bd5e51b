# The tick's start jitter over a long run, frames during flights, and the resident memory, at one
# size. Usage: ticks.sh DIST_DIR WIDTHxHEIGHT [SECONDS]
set -euo pipefail
source "$(dirname "$0")/xserver.sh"
dist=$1 size=$2 seconds=${3:-120}
home=$(mktemp -d)
trap 'stop_xserver; rm -rf "$home"' EXIT

start_xserver "$size"
HOME=$home SDL_AUDIODRIVER=dummy MIRONEA_TICK_TRACE=$home/ticks "$dist/Mironea.scr" /s 2>/dev/null &
mironea=$!
wait_for_mironea_window
sleep "$seconds"
memory=$(rss_mb "$mironea")
stop_process "$mironea"

# A tick is due 25 ms after the millisecond in which the one before it started; lateness is how
# long after that it started. During a flight every tick must present a frame.
trace=$home/ticks
awk 'NR > 1 { printf "%.3f\n", ($1 - (int(previous / 1e6) + 25) * 1e6) / 1e6 } { previous = $1 }' "$trace" |
    sort -n >"$home/late"
late_at() { sed -n "$(awk -v n="$(wc -l <"$home/late")" -v q="$1" 'BEGIN { print int(n * q) + (q < 1 ? 1 : 0) }')p" "$home/late"; }
read -r ticks frames flight_ticks skipped < <(awk '{ n++ } $3 == 1 { f++ } $2 == 1 { ft++; if ($3 == 0) s++ }
    END { print n, f + 0, ft + 0, s + 0 }' "$trace")
echo "ticks at $size over $seconds s: $ticks ticks, start late p50 $(late_at 0.5) ms, p99 $(late_at 0.99) ms," \
    "max $(late_at 1) ms; $frames frames presented; $skipped of $flight_ticks flight ticks without a frame;" \
    "$memory(load $(cut -d' ' -f1-3 /proc/loadavg))"
