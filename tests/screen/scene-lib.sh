# Helpers of the screen tests that do not depend on the display server: where the scene lands on a
# screen, questions about a screenshot of it, and waiting for the screensaver's end. Sourced by
# lib.sh (X11), wayland/wayland-lib.sh and lock/compositor-lib.sh; expects DIST, TOOLS, WORK, PID,
# fail and screenshot NAME (each display server takes its pictures its own way).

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

# wait_for_screen SECONDS NAME TEST [ARGS]: takes screenshot NAME until `TEST ARGS NAME` succeeds;
# fails after SECONDS.
wait_for_screen() {
    local deadline=$(( $(date +%s) + $1 )) name=$2
    shift 2
    while [ "$(date +%s)" -lt "$deadline" ]; do
        screenshot "$name" && "$@" "$name" && return 0
        sleep 0.1
    done
    return 1
}

# Light text pixels on the collected line at the top left (white at three quarters over its dark
# box), and whether a character has landed there.
collected_text() { check "$1" bright 2 3 500 24 170; }
landed() { [ "$(collected_text "$1")" -gt 20 ]; }

# check_collected_glyph SHOT [CONTEXT]: the first character on the collected line of screenshot
# SHOT follows the text writer's own drawing at the scene's scaled size closely, and more closely
# than the scene-sized glyph stretched up would. CONTEXT names the case in the messages.
check_collected_glyph() {
    local shot=$1 context=${2:+ $2} line_x line_y direct dx dy stretched
    read -r line_x line_y < <(scene_to_screen 2 3)
    "$TOOLS/glyphcheck" "$(awk -v w="$FIT_W" 'BEGIN { print w / 800 }')" ゆ "$WORK/direct.ppm" "$WORK/stretched.ppm" ||
        fail "glyphcheck failed"
    read -r direct dx dy < <(check_screen "$shot" match "$WORK/direct.ppm" "$line_x" "$line_y" 2)
    read -r stretched _ _ < <(check_screen "$shot" match "$WORK/stretched.ppm" "$line_x" "$line_y" 2)
    awk -v d="$direct" -v s="$stretched" 'BEGIN { exit !(d >= 0.98 && d - s >= 0.05) }' ||
        fail "the collected line's glyph$context matches the direct drawing by $direct, the stretched one by $stretched"
    echo "glyph$context: direct $direct (at $dx,$dy), stretched $stretched"
}

# wait_for_exit SECONDS [WHAT]: waits until the process has ended, after WHAT; sets STATUS.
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
    fail "the screensaver did not end within $1 s${2:+ after $2}"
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

# The snail's shell: a brown that nothing else in the scene shows.
SNAIL_SHELL="185 115 50 30"

# snail_clear_of_written_form NAME: at least half the snail shows (as many shell pixels as half of
# the first frame of the installed snail strip), and its rectangle, grown from the shell to the
# sprite's edge, does not meet the band of the written form's pale yellow glyphs.
snail_clear_of_written_form() {
    [ -f "$WORK/snail.ppm" ] || convert "$DIST/MironeaData/Katatumuri_0.bmp" -crop 40x40+0+0 +repage "$WORK/snail.ppm"
    local whole
    whole=$("$TOOLS/scenecheck" "$WORK/snail.ppm" count 0 0 40 40 $SNAIL_SHELL)
    [ "$(check "$1" count 0 0 800 600 $SNAIL_SHELL)" -ge $(( whole / 2 )) ] || return 1
    local -a snail band
    read -r -a snail < <(check "$1" box 0 0 800 600 $SNAIL_SHELL)
    read -r -a band < <(check "$1" box 0 200 800 250 241 245 133 40)
    [ "${band[0]}" -lt 0 ] && return 0
    local gap=12 # 8 from the shell to the sprite's edge, 4 from the glyphs to the band's
    (( snail[2] + gap < band[0] || band[2] + gap < snail[0] || snail[3] + gap < band[1] || band[3] + gap < snail[1] ))
}
