# Helpers for the tests that run the real screensaver under Xvfb.
# Usage: source lib.sh DIST_DIR TOOLS_DIR; the X server is the one xvfb-run started, with a window
# manager when MIRONEA_TEST_WM=openbox. Screenshots are read in scene pixels (800 × 600) whatever
# the screen's size: the part of the screen the scene is scaled into is cut out and scaled back.
set -euo pipefail

DIST=$1
TOOLS=$2
WORK=$(mktemp -d)
export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/home/.config
mkdir -p "$HOME/Documents"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
PID=""
WID=""
WM_PID=""

cleanup() {
    [ -n "$PID" ] && { kill -9 "$PID" && wait "$PID"; } 2>/dev/null || true
    stop_openbox
    [ -n "${MIRONEA_KEEP_SCREENSHOTS:-}" ] && cp "$WORK"/*.png "$MIRONEA_KEEP_SCREENSHOTS"/ 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -f "$WORK/stderr" ] && sed 's/^/  screensaver: /' "$WORK/stderr" >&2
    exit 1
}

source "$(dirname "${BASH_SOURCE[0]}")/scene-lib.sh"

read -r SCREEN_W SCREEN_H < <(xdpyinfo | awk '/dimensions:/ { split($2, size, "x"); print size[1], size[2] }')

scene_area 0 0 "$SCREEN_W" "$SCREEN_H"

# start_openbox [OPTIONS]: a window manager from now on, ended with the test (or by stop_openbox);
# OPTIONS go to openbox (--config-file FILE).
start_openbox() {
    openbox "$@" >/dev/null 2>&1 &
    WM_PID=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "openbox did not start"
}
stop_openbox() {
    [ -n "$WM_PID" ] && { kill "$WM_PID" && wait "$WM_PID"; } 2>/dev/null || true
    WM_PID=""
}

[ "${MIRONEA_TEST_WM:-none}" = openbox ] && start_openbox

start_screensaver() {
    "$DIST/Mironea.scr" /s 2>"$WORK/stderr" &
    PID=$!
}

# Waits for the screensaver's window to be mapped. A loaded machine may take long to start it; only
# a window that is not there after a minute is a fault.
# window_geometry WINDOW: its place on the screen and its size, as "X Y WIDTH HEIGHT".
window_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}

wait_for_window() {
    local deadline=$(( $(date +%s) + 60 ))
    while [ "$(date +%s)" -lt "$deadline" ]; do
        WID=$(xdotool search --onlyvisible --name '^Mironea$' 2>/dev/null | head -n 1 || true)
        [ -n "$WID" ] && return 0
        sleep 0.1
    done
    fail "no screensaver window appeared"
}

# open_host W H X Y: a window standing for a screensaver host's, its id in $HOST; commands go to it
# through file descriptor 3. Waits as long as a loaded machine may need to start it.
open_host() {
    rm -f "$WORK/host.in" "$WORK/host.id"
    mkfifo "$WORK/host.in"
    "$TOOLS/hostwindow" "$@" <"$WORK/host.in" >"$WORK/host.id" &
    HOST_PID=$!
    exec 3>"$WORK/host.in"
    local deadline=$(( $(date +%s) + 60 ))
    while [ ! -s "$WORK/host.id" ] && [ "$(date +%s)" -lt "$deadline" ]; do sleep 0.1; done
    HOST=$(cat "$WORK/host.id")
    [ -n "$HOST" ] || fail "the test's host window did not open"
}

close_host() { exec 3>&-; wait "$HOST_PID" || true; }

# screenshot NAME: the scene's part of the screen scaled to 800 × 600 as $WORK/NAME.ppm, the whole
# screen as $WORK/NAME.screen.ppm.
screenshot() {
    import -window root "$WORK/$1.png"
    convert "$WORK/$1.png" "$WORK/$1.screen.ppm"
    if [ "$FIT_X $FIT_Y $FIT_W $FIT_H" = "0 0 800 600" ] && [ "$SCREEN_W $SCREEN_H" = "800 600" ]; then
        cp "$WORK/$1.screen.ppm" "$WORK/$1.ppm"
    else
        convert "$WORK/$1.png" -crop "${FIT_W}x${FIT_H}+${FIT_X}+${FIT_Y}" +repage -resize '800x600!' "$WORK/$1.ppm"
    fi
}

# Pale yellow written-form pixels in the middle band.
shows_written_form() { [ "$(check "$1" count 0 245 800 60 241 245 133 40)" -ge 200 ]; }

# wait_for_scene NAME: waits (up to 30 s: a large screen is slow to shoot on a busy machine) until
# the board's characters are on screen.
wait_for_scene() {
    wait_for_screen 30 "$1" shows_board || fail "the board did not appear"
}

