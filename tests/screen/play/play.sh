# The game on the real screen: the board, the snail's first pickup after about 3.3 s, the character
# on the collected line, and the written form of a completed proverb in the middle of the screen.
source "$(dirname "$0")/../lib.sh" "$@"

# Light text pixels on the collected line at the top left.
collected_text() { check "$1" bright 2 3 500 24 170; }
# Pale yellow written-form pixels in the middle band.
written_form() { check "$1" count 0 245 800 60 241 245 133 40; }

start_screensaver
started=$(date +%s%N)
wait_for_window
wait_for_scene board
leaf_geometry
convert "$DIST/MironeaData/leaf.bmp" "$WORK/leaf.ppm"
leaves=$(check board leaves "$BOARD_X" 70 "$WORK/leaf.ppm")
[ "$leaves" -eq 81 ] || fail "$leaves leaves on screen"
[ "$(cells_with_characters board)" -eq 80 ] || fail "$(cells_with_characters board) characters on screen"
line_before=$(collected_text board)

# The snail rests 3 s plus one step; its first step reaches the first character.
picked=""
for _ in $(seq 40); do
    screenshot walking
    if [ "$(cells_with_characters walking)" -lt 80 ]; then picked=yes; break; fi
    sleep 0.25
done
[ -n "$picked" ] || fail "no character was picked up within 12 s"
elapsed=$(( ($(date +%s%N) - started) / 1000000 ))
[ "$elapsed" -ge 3300 ] || fail "the first pickup came $elapsed ms after the start"
landed=""
for _ in $(seq 20); do
    screenshot landed
    if [ "$(collected_text landed)" -gt "$line_before" ]; then landed=yes; break; fi
    sleep 0.1
done
[ -n "$landed" ] || fail "the picked character did not land on the collected line"

completed=""
for _ in $(seq 120); do
    screenshot later
    if [ "$(written_form later)" -ge 200 ]; then completed=yes; break; fi
    sleep 0.25
done
[ -n "$completed" ] || fail "no written form appeared within 30 s"
echo "ok: 81 leaves, 80 characters, first pickup seen $elapsed ms after the start, written form shown"
