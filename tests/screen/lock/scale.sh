# Output scales, against the test compositor (no compositor of the distribution offers fractional
# ones, nor changes a scale on request): the scale of each output on its own, alike or not, and a
# scale that changes during the run. In every case each output's buffers have its real pixel size
# (logical size × scale, rounded half away from zero) at its current scale, the viewport or the
# buffer scale brings them back to the logical size, the scene is lit on the first output only,
# and its text is drawn at the real pixel size rather than stretched. A session lock takes the
# same buffers.
#   scale.sh DIST_DIR TOOLS_DIR COMPOSITOR
source "$(dirname "$0")/compositor-lib.sh" "$@"

# The second output's width at 1.5 is 1024.5 pixels: rounded to 1025, not cut to 1024.
LOGICAL_W=(1280 683) LOGICAL_H=(800 384)

# One case a line: the two outputs' scales at the start, whether the compositor offers fractional
# scales ("fractional") or only wl_output's whole ones ("whole"), and, for a change during the run,
# the output that changes and its new scale.
CASES=(
    "1 1 fractional"
    "1.25 1.25 fractional"
    "1.5 1.5 fractional"
    "1.5 1 fractional"
    "1 1.5 fractional"
    "2 1 whole"
    "1 2 whole"
    "1 1 fractional 0 1.5"
    "1.5 1 fractional 0 1"
    "1.25 1 fractional 1 2"
    "1 1 whole 0 2"
    "2 1 whole 0 1"
)

# pixels SIZE SCALE: a logical length in pixels.
pixels() { awk -v n="$1" -v s="$2" 'BEGIN { printf "%d", n * s + 0.5 }'; }

# read_case CASE: sets SCALES (the scales at the start), KIND, CHANGED (the output that changes,
# or empty), FINAL (the scales once changed), COMPOSITOR_ARGS and the case's NAME.
read_case() {
    local first second change_to
    read -r first second KIND CHANGED change_to <<<"$1"
    SCALES=("$first" "$second")
    FINAL=("$first" "$second")
    [ -n "$CHANGED" ] && FINAL[CHANGED]=$change_to
    COMPOSITOR_ARGS=(--outputs "${LOGICAL_W[0]}x${LOGICAL_H[0]}@$first,${LOGICAL_W[1]}x${LOGICAL_H[1]}@$second")
    [ "$KIND" = fractional ] && COMPOSITOR_ARGS+=(--fractional)
    NAME="at scales $first and $second ($KIND)${CHANGED:+, output $CHANGED changed to $change_to}"
}

# size N [SCALE]: output N's buffer size at SCALE (its final scale without).
size() {
    local scale=${2:-${FINAL[$1]}}
    echo "$(pixels "${LOGICAL_W[$1]}" "$scale")x$(pixels "${LOGICAL_H[$1]}" "$scale")"
}
# commit_of SURFACE N [SCALE]: the compositor's line for a buffer of that size on output N.
commit_of() {
    local surface=$1 output=$2 scale=${3:-${FINAL[$2]}}
    if [ "$KIND" = fractional ]; then
        echo "commit $surface output=$output buffer=$(size "$output" "$scale") scale=1 viewport=${LOGICAL_W[$output]}x${LOGICAL_H[$output]}"
    else
        echo "commit $surface output=$output buffer=$(size "$output" "$scale") scale=$scale viewport=none"
    fi
}

# change_scale SURFACE FRAME: the case's change, once the scene is lit (FRAME is the role's frame
# line for output 0) and the output that changes shows a buffer of its starting scale.
change_scale() {
    [ -z "$CHANGED" ] && return 0
    wait_for "$2 .* lit"
    wait_for "$(commit_of "$1" "$CHANGED" "${SCALES[CHANGED]}")"
    send scale "$CHANGED" "${FINAL[CHANGED]}"
}

# sizes_hold SURFACE N: output N's buffers keep the size of its final scale: from the moment the
# compositor named its scale, or for an output that changed from its first buffer at the new size
# on (one on its way before the change may still come), every buffer has that size.
sizes_hold() {
    local surface=$1 output=$2 expected from first wrong
    expected=$(commit_of "$surface" "$output")
    if [ "$output" = "$CHANGED" ]; then
        from=$(line_of "output=$output scale .*")
        first=$(tail -n +"$from" "$LOG" | grep -nx -m 1 -- "$expected" | cut -d: -f1)
        [ -n "$first" ] || fail "$NAME: no buffer of the new size on output $output after the change"
        from=$(( from + first - 1 ))
    elif [ "$KIND" = fractional ]; then
        from=$(line_of "preferred scale .* sent to $surface output=$output")
    else
        from=1
    fi
    wrong=$(tail -n +"$from" "$LOG" | grep "^commit $surface output=$output " | grep -vx -- "$expected" || true)
    [ -z "$wrong" ] || fail "$NAME, output $output: $(echo "$wrong" | head -n 1)"
}

# screenshot NAME: the first output's last picture as $WORK/NAME.screen.ppm, the scene's part of it
# scaled to 800 × 600 as $WORK/NAME.ppm.
# Each picture gets a new file name, so that the answer waited for is this one's.
SHOTS=0
screenshot() {
    SHOTS=$(( SHOTS + 1 ))
    send save 0 "$WORK/shot-$SHOTS.ppm"
    mv "$WORK/shot-$SHOTS.ppm" "$WORK/$1.screen.ppm"
    convert "$WORK/$1.screen.ppm" -crop "${FIT_W}x${FIT_H}+${FIT_X}+${FIT_Y}" +repage -resize '800x600!' "$WORK/$1.ppm"
}

# Every collected character is a known one (as in the X11 fit test).
mkdir -p "$(user_data)"
{
    for line in $(seq 17); do echo "header line $line"; done
    for n in $(seq 40); do printf '湯%s\nゆゆゆゆゆ\nゆ'"'"'ゆゆゆゆ\n' "$n"; done
} >"$(user_data)/追加する言葉.txt"
printf '[TuikaYusen]\nValue=1\n' >"$(user_data)/Settei.ini"

for case in "${CASES[@]}"; do
    read_case "$case"
    start_compositor --no-lock "${COMPOSITOR_ARGS[@]}"
    start_screensaver
    change_scale toplevel "frame toplevel output=0"
    wait_for "frame toplevel output=0 $(size 0) lit"
    wait_for "$(commit_of toplevel 0)"
    wait_for "$(commit_of toplevel 1)"
    has 'frame toplevel output=1 .* lit' && fail "the second output is not black $NAME"

    wait_for_frames 'frame toplevel output=0 .*' 3
    sizes_hold toplevel 0
    sizes_hold toplevel 1

    # The first picked character on the collected line follows the text writer's own drawing at
    # the buffer's scale, and more closely than the scene-sized glyph stretched up would. The
    # whole board shows: a buffer made for a new scale is filled whole, not only where it changed.
    scene_area 0 0 $(size 0 | tr x ' ')
    wait_for_screen 60 board shows_board || fail "the board did not appear $NAME"
    wait_for_screen 60 line landed || fail "no character reached the collected line $NAME"
    check_collected_glyph line "$NAME ($(size 0) pixels)"

    send key a
    wait_for_exit 30 "a key $NAME"
    no_errors
    stop_compositor
done

# The session lock: lock surfaces of the logical size, buffers of the pixel size, at a fractional
# scale and when the scale changes while locked.
"$TOOLS/setpassword" "$(user_data)" 'Snail-9' || fail "the password could not be registered"
for case in "1.5 1.5 fractional" "1 1.5 fractional 0 2"; do
    read_case "$case"
    start_compositor "${COMPOSITOR_ARGS[@]}"
    start_screensaver
    wait_for locked
    change_scale lock "frame output=0"
    wait_for "frame output=0 $(size 0) lit"
    wait_for "$(commit_of lock 0)"
    wait_for "$(commit_of lock 1)"
    wait_for_frames 'frame output=0 .*' 3
    sizes_hold lock 0
    sizes_hold lock 1
    send key Delete
    send type 'Snail-9'
    wait_for unlocked
    wait_for_exit 30 "Delete and the password $NAME"
    no_errors
    stop_compositor
done

echo "ok: at each output's own scale, and after a scale changed during the run, the scene's buffers have the output's pixel size, its text drawn at that size; the lock too"
