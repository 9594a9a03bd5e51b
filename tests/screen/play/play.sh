# The game on the real screen: the board, the snail's first pickup after about 3.3 s, the character
# on the collected line, and the written form of a completed proverb in the middle of the screen.
source "$(dirname "$0")/../lib.sh" "$@"

picked_up() { [ "$(cells_with_characters "$1")" -lt 80 ]; }
longer_line() { [ "$(collected_text "$1")" -gt "$line_before" ]; }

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
wait_for_screen 12 walking picked_up || fail "no character was picked up within 12 s"
elapsed=$(( ($(date +%s%N) - started) / 1000000 ))
[ "$elapsed" -ge 3300 ] || fail "the first pickup came $elapsed ms after the start"
wait_for_screen 3 landed longer_line || fail "the picked character did not land on the collected line"
wait_for_screen 30 later shows_written_form || fail "no written form appeared within 30 s"
echo "ok: 81 leaves, 80 characters, first pickup seen $elapsed ms after the start, written form shown"
