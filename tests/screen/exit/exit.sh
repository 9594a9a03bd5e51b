# Real X input against the running screensaver: any key or a mouse move of more than 10 pixels ends
# it; with an exit password only the typed password (or a signal from the system) does.
source "$(dirname "$0")/../lib.sh" "$@"

start_and_wait() {
    start_screensaver
    wait_for_window
    wait_for_scene "$1"
}

# Input that must change nothing leaves no sign to wait for: allow the program a second to react.
expect_running() {
    sleep 1
    still_running || fail "$1 ended the screensaver"
}

expect_ended() {
    wait_for_exit 5
    [ "$STATUS" -eq 0 ] || fail "exit status $STATUS after $1"
}

# xdotool sends real input through the X test extension; the full-screen window takes the keyboard
# focus itself. (key --window would send synthetic events instead.)

# Normal mode.
start_and_wait keys
xdotool key shift
expect_ended "Shift alone"

# The window appears under the pointer at the screen centre; that first position is recorded.
start_and_wait mouse
[ "$(xdotool getmouselocation --shell | head -n 2 | tr '\n' ' ')" = "X=400 Y=300 " ] ||
    fail "the pointer did not start at the centre"
xdotool click 1
expect_running "a click"
xdotool mousemove 410 300 mousemove 390 310 mousemove 400 290
expect_running "moves within 10 pixels"
xdotool mousemove 411 300
expect_ended "a move of 11 pixels"

# Password mode.
"$TOOLS/setpassword" "$(user_data)" 'Snail-9' || fail "the password could not be registered"
start_and_wait password
xdotool mousemove 100 100 mousemove 300 400 click 1
xdotool key shift a Escape Return BackSpace
expect_running "input in password mode"
xdotool key Delete type 'xSnail-9'
expect_running "a wrong first character and the password"
"$TOOLS/xprobe" close "$WID"
expect_running "the window manager's close request in password mode"
# Control characters count as typed: after Ctrl+C the password alone does not match.
xdotool key Delete ctrl+c type 'Snail-9'
expect_running "Ctrl+C and the password"
xdotool key KP_Delete type 'Snail-9'
expect_ended "the keypad's Delete and the password"

for signal in TERM HUP; do
    start_and_wait "signal-$signal"
    kill -"$signal" "$PID"
    expect_ended "SIG$signal in password mode"
done
# Under a window manager the first mouse event can come while the window is still being placed,
# so its position relative to the window is not where the pointer stays. A window that then
# appears over the pointer and goes again must not count as a move of the mouse.
rm -f "$(user_data)/Settei.ini"
xdotool mousemove 400 300
start_openbox
start_and_wait window-manager
for _ in 1 2 3; do "$TOOLS/xprobe" cover; done
expect_running "a window appearing over the pointer and going again under a window manager"
xdotool mousemove 411 300
expect_ended "a move of 11 pixels under a window manager"
stop_openbox

echo "ok: keys and moves beyond 10 pixels end it, also under a window manager; in password mode only the password, SIGTERM or SIGHUP"
