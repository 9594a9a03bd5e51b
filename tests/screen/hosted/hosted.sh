# Hosted mode, as xscreensaver and lockers run a screensaver: the scene plays inside the host's
# window at its size, input is the host's business, and the process ends with the window or on SIGTERM.
source "$(dirname "$0")/../lib.sh" "$@"

# The snail keeps picking characters up while we look: a board with a good part of them will do.
shows_play() { [ "$(cells_with_characters "$1")" -ge 30 ]; }
wait_for_play() { wait_for_screen 15 "$1" shows_play || fail "the scene did not appear ($1)"; }

open_host 640 480 0 30
"$DIST/Mironea.scr" -window-id "$HOST" 2>"$WORK/stderr" &
PID=$!
scene_area 0 30 640 480
wait_for_play inside
[ "$(xwininfo -children -id "$HOST" | grep -c '^ *0x')" -eq 1 ] || fail "the scene is not one child of the host's window"
read -r outside _ < <(check_screen inside mean 0 0 800 30)
[ "$outside" -eq 0 ] || fail "the scene spilled out of the host's window"

xdotool mousemove 100 100 mousemove 500 400 key shift
sleep 1
still_running || fail "input ended the scene; the host owns exit"

echo "resize 800 570" >&3
scene_area 0 30 800 570
wait_for_play resized

echo destroy >&3
wait_for_exit 2
[ "$STATUS" -eq 0 ] || fail "exit status $STATUS after the host's window went"
close_host

# xscreensaver's way: --root with the window in XSCREENSAVER_WINDOW; SIGTERM ends it at once.
open_host 640 480 80 60
XSCREENSAVER_WINDOW=$(printf '0x%x' "$HOST") "$DIST/Mironea.scr" --root 2>"$WORK/stderr" &
PID=$!
scene_area 80 60 640 480
wait_for_play xscreensaver
kill -TERM "$PID"
wait_for_exit 1
[ "$STATUS" -eq 0 ] || fail "exit status $STATUS after SIGTERM"
close_host

# On the root window of a bare X server the scene fills the screen.
"$DIST/Mironea.scr" -root 2>"$WORK/stderr" &
PID=$!
scene_area 0 0 "$SCREEN_W" "$SCREEN_H"
wait_for_play root
kill -TERM "$PID"
wait_for_exit 1

set +e
timeout 5 "$DIST/Mironea.scr" -window-id 0x1ffffff0 2>"$WORK/stderr"
status=$?
set -e
[ "$status" -eq 1 ] || fail "a window id that names nothing ended with status $status"
grep -q "names no window" "$WORK/stderr" || fail "no message for a window id that names nothing"
echo "ok: the scene plays in the host's window and follows its size; it ends with the window and on SIGTERM"
