# Hosted in a 640 × 480 window: how long after an uncover, a remap and a reparent the whole scene
# shows again, read from the screen by the host window itself every few milliseconds.
# Usage: repaint.sh DIST_DIR [ROUNDS]
set -euo pipefail
source "$(dirname "$0")/xserver.sh"
dist=$1 rounds=${2:-20}
hostwindow=$dist/../tests/screen/tools/hostwindow
work=$(mktemp -d)
trap 'exec 3>&- 2>/dev/null; stop_process "${mironea:-}"; stop_xserver; rm -rf "$work"' EXIT

start_xserver 1024x768
mkfifo "$work/host.in"
"$hostwindow" 640 480 0 0 <"$work/host.in" >"$work/host.out" 2>/dev/null &
exec 3>"$work/host.in"
until [ -s "$work/host.out" ]; do sleep 0.05; done
host=$(head -n 1 "$work/host.out")
HOME=$work SDL_AUDIODRIVER=dummy "$dist/Mironea.scr" -window-id "$host" 2>/dev/null &
mironea=$!

# ask COMMAND: sends a command that answers with one line, and prints that line.
ask() {
    local lines
    lines=$(wc -l <"$work/host.out")
    echo "$1" >&3
    until [ "$(wc -l <"$work/host.out")" -gt "$lines" ]; do sleep 0.01; done
    tail -n 1 "$work/host.out"
}

# timed NAME COMMAND...: the milliseconds from the last command until the scene is whole again. The
# snail and the characters move meanwhile; a part left black is tens of thousands of pixels.
timed() {
    local name=$1 whole
    shift
    whole=$(( $(ask dark) + 3000 ))
    for command in "$@"; do echo "$command" >&3; done
    echo "$name $(ask "whole $whole")" >>"$work/times"
}

# The scene is up once most of the window is drawn (before it, the screensaver's window is black).
until [ "$(ask dark)" -lt 100000 ]; do sleep 0.1; done

for _ in $(seq "$rounds"); do
    timed uncovered "cover 170 140 300 200" uncover
    timed remapped unmap map
    timed reparented reparent
done
stop_process "$mironea"

for name in uncovered remapped reparented; do
    awk -v name="$name" '$1 == name { print $2 }' "$work/times" | sort -n | awk -v name="$name" -v load="$(cut -d' ' -f1-3 /proc/loadavg)" '
        { t[NR] = $1 } END { printf "whole again after %s (%d times): median %s ms, max %s ms (load %s)\n",
            name, NR, t[int((NR + 1) / 2)], t[NR], load }'
done
