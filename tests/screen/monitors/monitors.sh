# Every monitor: the scene on the primary one, the other covered black; the pointer counts over
# both; in password mode keyboard and pointer are held by the screensaver until it ends.
source "$(dirname "$0")/../lib.sh" "$@"

"$TOOLS/xprobe" monitor LEFT 0 0 800 600
"$TOOLS/xprobe" monitor RIGHT 800 0 800 600 primary
scene_area 800 0 800 600

# The first position is taken over the left monitor, where only the cover can see the pointer.
xdotool mousemove 400 300
start_screensaver
wait_for_window
wait_for_scene both
read -r x y w h < <(window_geometry "$WID")
[ "$x $y $w $h" = "800 0 800 600" ] || fail "the scene's window is ${w}x${h}+${x}+${y}, not on the primary monitor"
[ "$(check_screen both bright 0 0 800 600 1)" -eq 0 ] || fail "the left monitor is not covered black"
[ "$("$TOOLS/xprobe" grabs | tr '\n' ' ')" = "keyboard free pointer free " ] || fail "input is held outside password mode"

# Moves are in scene pixels, as on the scene's own monitor (a scale of 1 here).
xdotool mousemove 405 300
sleep 1
xdotool mousemove 415 300
sleep 1
still_running || fail "a move within 10 pixels of the first position ended the screensaver"
xdotool mousemove 416 300
wait_for_exit 5
[ "$STATUS" -eq 0 ] || fail "exit status $STATUS after a move over the left monitor"

"$TOOLS/setpassword" "$(user_data)" 'Snail-9' || fail "the password could not be registered"
start_screensaver
wait_for_window
wait_for_scene locked
held() { [ "$("$TOOLS/xprobe" grabs | tr '\n' ' ')" = "keyboard held pointer held " ]; }
for _ in $(seq 50); do held && break; sleep 0.1; done
held || fail "password mode does not hold the keyboard and the pointer: $("$TOOLS/xprobe" grabs | tr '\n' ' ')"
xdotool mousemove 100 100 click 1
xdotool type 'Snail-9'
wait_for_exit 5
[ "$STATUS" -eq 0 ] || fail "exit status $STATUS after the password"
[ "$("$TOOLS/xprobe" grabs | tr '\n' ' ')" = "keyboard free pointer free " ] || fail "input still held after the end"
echo "ok: scene on the primary monitor, the other black; moves over it count; password mode holds the input until the end"
