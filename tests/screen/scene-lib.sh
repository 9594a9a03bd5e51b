# Helpers of the screen tests that do not depend on the display server: where the scene lands on a
# screen, questions about a screenshot of it, and waiting for the screensaver's end. Sourced by
# lib.sh (X11) and wayland/wayland-lib.sh; expects DIST, TOOLS, WORK, PID and fail.

user_data() { echo "$HOME/Documents/Kuorte/MironeaData"; }

# scene_area X Y W H: the monitor the scene is shown on (default: the whole screen). Sets FIT_X,
# FIT_Y, FIT_W, FIT_H: where the scene lands, scaled with its aspect kept and centred.
scene_area() {
    local x=$1 y=$2 w=$3 h=$4
    if [ $(( w * 600 )) -gt $(( h * 800 )) ]; then
        FIT_W=$(( h * 800 / 600 )); FIT_H=$h
    else
        FIT_W=$w; FIT_H=$(( w * 600 / 800 ))
    fi
    FIT_X=$(( x + (w - FIT_W) / 2 )); FIT_Y=$(( y + (h - FIT_H) / 2 ))
}

# scene_to_screen X Y: a scene pixel's position on the screen.
scene_to_screen() { echo $(( FIT_X + $1 * FIT_W / 800 )) $(( FIT_Y + $2 * FIT_H / 600 )); }

check() { "$TOOLS/scenecheck" "$WORK/$1.ppm" "${@:2}"; }
# The same questions about the whole screen, in screen pixels.
check_screen() { "$TOOLS/scenecheck" "$WORK/$1.screen.ppm" "${@:2}"; }

# Waits (up to $1 seconds) until the process has ended; sets STATUS.
wait_for_exit() {
    local limit=$(( $1 * 10 ))
    for _ in $(seq "$limit"); do
        if ! kill -0 "$PID" 2>/dev/null; then
            set +e; wait "$PID"; STATUS=$?; set -e
            PID=""
            return 0
        fi
        sleep 0.1
    done
    fail "the screensaver did not end within $1 s"
}

still_running() { kill -0 "$PID" 2>/dev/null; }

# Leaf geometry of the installed leaf picture: LEAF_W LEAF_H BOARD_X
leaf_geometry() {
    [ -n "${LEAF_W:-}" ] && return 0
    read -r LEAF_W LEAF_H < <(identify -format '%w %h\n' "$DIST/MironeaData/leaf.bmp")
    BOARD_X=$(( (800 - 9 * LEAF_W) / 2 ))
}

# The board as 9 lines of 0 and 1: which cells show a character.
cell_map() {
    leaf_geometry
    check "$1" cells "$BOARD_X" 70 "$LEAF_W" "$LEAF_H"
}

# Number of board cells that show a character.
cells_with_characters() {
    cell_map "$1" | tr -cd 1 | wc -c
}

shows_board() { [ "$(cells_with_characters "$1")" -ge 70 ]; }
