# The screensaver covers the screen with the board at once, hides the cursor and ends on a close request.
source "$(dirname "$0")/../lib.sh" "$@"

start_screensaver
wait_for_window
wait_for_scene first

read -r red green blue < <(check first mean 0 0 800 600)
[ $(( red + green + blue )) -gt 90 ] || fail "the screen is still dark ($red $green $blue)"
characters=$(cells_with_characters first)
[ "$characters" -ge 78 ] || fail "only $characters cells show a character"
[ "$("$TOOLS/xprobe" cursor)" = hidden ] || fail "the cursor is visible"

wait_for_window
"$TOOLS/xprobe" close "$WID"
wait_for_exit 5
[ "$STATUS" -eq 0 ] || fail "exit status $STATUS after a close request"
echo "ok: scene shown, $characters characters, cursor hidden, closed with status 0"
