# Full screen at the X server's size: the window covers the screen, the scene is scaled into it with
# its aspect kept between black bars, its corners and its collected line where the scaling puts them,
# and the line's glyphs drawn at the screen's own resolution.
source "$(dirname "$0")/../lib.sh" "$@"

# Every proverb is an added one read ゆゆゆゆゆ, so every collected character is known.
mkdir -p "$(user_data)"
{
    for line in $(seq 17); do echo "header line $line"; done
    for n in $(seq 40); do printf '湯%s\nゆゆゆゆゆ\nゆ'"'"'ゆゆゆゆ\n' "$n"; done
} >"$(user_data)/追加する言葉.txt"
printf '[TuikaYusen]\nValue=1\n' >"$(user_data)/Settei.ini"

start_screensaver
wait_for_window
wait_for_scene board

read -r x y w h < <(window_geometry "$WID")
[ "$x $y $w $h" = "0 0 $SCREEN_W $SCREEN_H" ] || fail "the window is ${w}x${h}+${x}+${y} on a ${SCREEN_W}x${SCREEN_H} screen"

# Each corner of the scene shows the background picture's corner, scaled. The strips are 2 pixels
# wide: the collected line's box begins 2 scene pixels from the left edge.
convert "$DIST/MironeaData/Haikei.jpg" -resize "${FIT_W}x${FIT_H}!" "$WORK/background.ppm"
pw=2 ph=8
for corner in "0 0" "$(( FIT_W - pw )) 0" "0 $(( FIT_H - ph ))" "$(( FIT_W - pw )) $(( FIT_H - ph ))"; do
    read -r cx cy <<<"$corner"
    read -r r1 g1 b1 < <(check_screen board mean $(( FIT_X + cx )) $(( FIT_Y + cy )) $pw $ph)
    read -r r2 g2 b2 < <("$TOOLS/scenecheck" "$WORK/background.ppm" mean "$cx" "$cy" $pw $ph)
    for d in $(( r1 - r2 )) $(( g1 - g2 )) $(( b1 - b2 )); do
        [ "${d#-}" -le 16 ] || fail "the scene's corner at $cx,$cy shows $r1 $g1 $b1, the picture $r2 $g2 $b2"
    done
done

# The bars beside (or above and below) the scene are black.
bars=0
if [ "$FIT_X" -gt 0 ]; then
    bars=$(( $(check_screen board bright 0 0 "$FIT_X" "$SCREEN_H" 1) \
        + $(check_screen board bright $(( FIT_X + FIT_W )) 0 "$FIT_X" "$SCREEN_H" 1) ))
fi
if [ "$FIT_Y" -gt 0 ]; then
    bars=$(( bars + $(check_screen board bright 0 0 "$SCREEN_W" "$FIT_Y" 1) \
        + $(check_screen board bright 0 $(( FIT_Y + FIT_H )) "$SCREEN_W" "$FIT_Y" 1) ))
fi
[ "$bars" -eq 0 ] || fail "$bars lit pixels in the black bars"

# The first picked character lands on the collected line, 2 scene pixels from the scene's left edge.
wait_for_screen 30 line landed || fail "no character reached the collected line"
read -r left _ < <(check_screen line span "$FIT_X" "$FIT_Y" $(( FIT_W / 2 )) $(( 30 * FIT_H / 600 )) 255 255 255 90)
read -r line_x line_y < <(scene_to_screen 2 3)
[ "$left" -ge "$line_x" ] && [ "$left" -le $(( line_x + 12 * FIT_W / 800 )) ] ||
    fail "the collected line starts at x=$left, the scaled scene puts it at $line_x"
check_collected_glyph line
echo "ok: ${SCREEN_W}x${SCREEN_H} (${MIRONEA_TEST_WM:-none}): scene at ${FIT_W}x${FIT_H}+${FIT_X}+${FIT_Y}, corners, bars and collected line in place"
