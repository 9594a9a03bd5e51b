# Fractional output scales, against the test compositor (no compositor of the distribution offers
# them): at each scale the scene's buffer has the output's real pixel size (logical size × scale,
# rounded half away from zero), the viewport brings it back to the logical size, the scene is lit
# on the first output only, and its text is drawn at the real pixel size rather than stretched. A
# session lock at a fractional scale takes the same buffers.
#   scale.sh DIST_DIR TOOLS_DIR COMPOSITOR
source "$(dirname "$0")/../scene-lib.sh"
source "$(dirname "$0")/compositor-lib.sh" "$@"

# The second output's width at 1.5 is 1024.5 pixels: rounded to 1025, not cut to 1024.
LOGICAL_W=1280 LOGICAL_H=800 SECOND_W=683 SECOND_H=384

# pixels SIZE SCALE: a logical length in pixels.
pixels() { awk -v n="$1" -v s="$2" 'BEGIN { printf "%d", n * s + 0.5 }'; }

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

for scale in 1 1.25 1.5; do
    width=$(pixels $LOGICAL_W "$scale") height=$(pixels $LOGICAL_H "$scale")
    start_compositor --no-lock --outputs ${LOGICAL_W}x${LOGICAL_H},${SECOND_W}x${SECOND_H} --fractional-scale "$scale"
    start_screensaver
    wait_for "frame toplevel output=0 ${width}x${height} lit"
    wait_for "commit toplevel output=0 buffer=${width}x${height} scale=1 viewport=${LOGICAL_W}x${LOGICAL_H}"
    wait_for "commit toplevel output=1 buffer=$(pixels $SECOND_W "$scale")x$(pixels $SECOND_H "$scale") scale=1 viewport=${SECOND_W}x${SECOND_H}"
    has 'frame toplevel output=1 .* lit' && fail "the second output is not black at scale $scale"

    # Once the compositor has named the scale, every buffer of the scene has the real pixel size.
    wait_for_frames 'frame toplevel output=0 .*' 3
    told=$(line_of 'preferred scale .* sent to toplevel output=0')
    wrong=$(tail -n +"$told" "$LOG" | grep '^commit toplevel output=0 ' |
        grep -vx "commit toplevel output=0 buffer=${width}x${height} scale=1 viewport=${LOGICAL_W}x${LOGICAL_H}" || true)
    [ -z "$wrong" ] || fail "at scale $scale, after the preferred scale: $(echo "$wrong" | head -n 1)"

    # The first picked character on the collected line follows the text writer's own drawing at
    # the buffer's scale, and more closely than the scene-sized glyph stretched up would.
    scene_area 0 0 "$width" "$height"
    wait_for_screen 60 board shows_board || fail "the board did not appear at scale $scale"
    wait_for_screen 60 line landed || fail "no character reached the collected line at scale $scale"
    check_collected_glyph line "at scale $scale (${width}x${height} pixels)"

    send key a
    wait_for_exit "a key at scale $scale"
    no_errors
    stop_compositor
done

# The session lock at a fractional scale: lock surfaces of the logical size, buffers of the pixel size.
"$TOOLS/setpassword" "$(user_data)" 'Snail-9' || fail "the password could not be registered"
scale=1.5 width=$(pixels $LOGICAL_W 1.5) height=$(pixels $LOGICAL_H 1.5)
start_compositor --outputs ${LOGICAL_W}x${LOGICAL_H},${SECOND_W}x${SECOND_H} --fractional-scale $scale
start_screensaver
wait_for locked
wait_for "frame output=0 ${width}x${height} lit"
wait_for "commit lock output=0 buffer=${width}x${height} scale=1 viewport=${LOGICAL_W}x${LOGICAL_H}"
wait_for "commit lock output=1 buffer=$(pixels $SECOND_W $scale)x$(pixels $SECOND_H $scale) scale=1 viewport=${SECOND_W}x${SECOND_H}"
send key Delete
send type 'Snail-9'
wait_for unlocked
wait_for_exit "Delete and the password at scale 1.5"
no_errors
stop_compositor

echo "ok: at scales 1, 1.25 and 1.5 the scene's buffers have the output's pixel size, its text drawn at that size; the lock too"
