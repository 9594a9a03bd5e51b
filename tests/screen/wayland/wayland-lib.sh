# Helpers for the tests that run the real screensaver on a headless Wayland compositor, as the user
# the test runs as. Usage: source wayland-lib.sh DIST_DIR TOOLS_DIR.
set -euo pipefail

DIST=$1
TOOLS=$2
WORK=$(mktemp -d)
export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/home/.config XDG_RUNTIME_DIR=$WORK/runtime
mkdir -p "$HOME/Documents"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
unset DISPLAY WAYLAND_DISPLAY
PID=""
COMPOSITOR_PID=""
HELPER_PIDS=()

cleanup() {
    [ -n "$PID" ] && { kill -9 "$PID" && wait "$PID"; } 2>/dev/null || true
    for helper in "${HELPER_PIDS[@]}"; do { kill "$helper" && wait "$helper"; } 2>/dev/null || true; done
    [ -n "$COMPOSITOR_PID" ] && { kill "$COMPOSITOR_PID" && wait "$COMPOSITOR_PID"; } 2>/dev/null || true
    [ -n "${MIRONEA_KEEP_SCREENSHOTS:-}" ] && cp "$WORK"/*.png "$WORK/stderr" "$MIRONEA_KEEP_SCREENSHOTS"/ 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

source "$(dirname "${BASH_SOURCE[0]}")/../scene-lib.sh"

fail() {
    echo "FAIL: $*" >&2
    for log in "$WORK/stderr" "$WORK/compositor.log"; do
        [ -f "$log" ] && tail -n 30 "$log" | sed "s|^|  $(basename "$log"): |" >&2
    done
    exit 1
}

# Waits (up to a minute: a loaded machine starts a compositor slowly) for the compositor's socket.
wait_for_wayland_socket() {
    local deadline=$(( $(date +%s) + 60 ))
    while [ "$(date +%s)" -lt "$deadline" ]; do
        local socket
        socket=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -type s -name 'wayland-*' -printf '%f\n' | head -n 1)
        if [ -n "$socket" ]; then
            export WAYLAND_DISPLAY=$socket
            return 0
        fi
        kill -0 "$COMPOSITOR_PID" 2>/dev/null || fail "the compositor ended at start"
        sleep 0.1
    done
    fail "the compositor's socket did not appear"
}

start_screensaver() {
    MIRONEA_LOG_EXIT=1 MIRONEA_LOG_WAYLAND=1 "$DIST/Mironea.scr" /s 2>"$WORK/stderr" &
    PID=$!
}

# Takes the picture NAME.png of the scene's output with the compositor's own tool (shoot_output,
# defined by the test); NAME.screen.ppm is the output, NAME.ppm the scene's part scaled to 800 × 600.
screenshot() {
    shoot_output "$SCENE_OUTPUT" "$WORK/$1.png" || return 1
    convert "$WORK/$1.png" "$WORK/$1.screen.ppm"
    convert "$WORK/$1.png" -crop "${FIT_W}x${FIT_H}+${FIT_X}+${FIT_Y}" +repage -resize '800x600!' "$WORK/$1.ppm"
}

wait_for_scene() {
    wait_for_screen 60 "$1" shows_board || fail "the board did not appear"
}

# Lit pixels (all three channels at 16 or more) in a whole picture file.
lit_pixels() {
    local w h
    read -r w h < <(identify -format '%w %h\n' "$1")
    convert "$1" "$1.ppm"
    "$TOOLS/scenecheck" "$1.ppm" bright 0 0 "$w" "$h" 16
}

# Waits until the keyboard's focus is on the screensaver's surfaces (it logs it): keys typed before
# would go elsewhere.
wait_for_keyboard() {
    keyboard_on_scene() { grep -q 'the keyboard is on the scene' "$WORK/stderr"; }
    for _ in $(seq 600); do keyboard_on_scene && return 0; still_running || break; sleep 0.1; done
    fail "the keyboard never reached the screensaver's surfaces"
}

# Input that must change nothing leaves no sign to wait for: allow the program a second to react.
expect_running() {
    sleep 1
    still_running || fail "$1 ended the screensaver"
}
expect_ended() {
    wait_for_exit 10
    [ "$STATUS" -eq 0 ] || fail "exit status $STATUS after $1"
}
