# Hosted in a test window, the whole scene shows again after a window over part of it is destroyed,
# after the host is unmapped and mapped again, and after it is reparented (which maps it again).
# Only changed sprites are drawn on an ordinary tick: without a whole frame the parts that were
# away stay black.
source "$(dirname "$0")/../lib.sh" "$@"

dark_pixels() { check "$1" count 0 0 800 600 0 0 0 12; }
shows_play() { [ "$(cells_with_characters "$1")" -ge 30 ]; }

open_host 640 480 0 30
"$DIST/Mironea.scr" -window-id "$HOST" 2>"$WORK/stderr" &
PID=$!
scene_area 0 30 640 480
wait_for_screen 30 start shows_play || fail "the scene did not appear"
dark_before=$(dark_pixels start)
# The snail and the characters move meanwhile; a part left black is tens of thousands of pixels.
whole_again() { [ "$(dark_pixels "$1")" -le $(( dark_before + 3000 )) ]; }

# after NAME COMMAND...: sends the commands to the host, then waits for the whole scene and says
# how long it took, screenshots included.
after() {
    local name=$1 started
    shift
    for command in "$@"; do echo "$command" >&3; done
    started=$(date +%s%N)
    wait_for_screen 5 "$name" whole_again || fail "$name: part of the scene stayed black ($(dark_pixels "$name") dark pixels, $dark_before before)"
    echo "$name: whole again after $(( ($(date +%s%N) - started) / 1000000 )) ms (screenshots included)"
}

echo "cover 300 250 300 200" >&3
covered() { [ "$(check_screen "$1" count 300 250 300 200 128 128 128 4)" -ge 50000 ]; }
wait_for_screen 10 covered covered || fail "the test's window did not cover the scene"
after uncovered uncover

echo unmap >&3
away() { [ "$(cells_with_characters "$1")" -lt 5 ]; }
wait_for_screen 10 unmapped away || fail "the host did not go away"
after remapped map

after reparented reparent
still_running || fail "the scene ended"
kill -TERM "$PID"
wait_for_exit 5
close_host
echo "ok: the whole scene shows again after an uncover, a remap and a reparent"
