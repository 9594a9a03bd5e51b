# Steady CPU (client plus X server) of the screensaver and of xscreensaver's fontglide, one after
# the other under the same Xvfb. Usage: cpu.sh DIST_DIR WIDTHxHEIGHT [SECONDS]
set -euo pipefail
source "$(dirname "$0")/xserver.sh"
dist=$1 size=$2 seconds=${3:-20}
home=$(mktemp -d)
trap 'stop_xserver; rm -rf "$home"' EXIT

start_xserver "$size"
# Without an audio device nothing is synthesized or mixed: the figure is the drawing alone.
HOME=$home SDL_AUDIODRIVER=none "$dist/Mironea.scr" /s 2>/dev/null &
mironea=$!
wait_for_mironea_window
mironea_cpu=$(cpu_percent "$seconds" "$mironea" "$XVFB_PID")
stop_process "$mironea"

/usr/libexec/xscreensaver/fontglide -root >/dev/null 2>&1 &
fontglide=$!
sleep 2
fontglide_cpu=$(cpu_percent "$seconds" "$fontglide" "$XVFB_PID")
stop_process "$fontglide"

awk -v size="$size" -v m="$mironea_cpu" -v f="$fontglide_cpu" -v load="$(cut -d' ' -f1-3 /proc/loadavg)" 'BEGIN {
    printf "steady CPU at %s over '"$seconds"' s (client + X server): Mironea %.1f %%, fontglide %.1f %%, ratio %.2f (load %s)\n",
        size, m, f, (f > 0 ? m / f : 0), load }'
