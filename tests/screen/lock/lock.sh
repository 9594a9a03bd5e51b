# The session lock, against the test compositor (no compositor of the distribution offers it):
# in password mode the screensaver locks the session with one lock surface per output, acknowledges
# each configure before its first buffer, keeps drawing, and gives the session back only after
# Delete and the password; a refused lock or a compositor without one leaves an ordinary
# screensaver that says so on standard error; a screensaver that ends otherwise leaves it locked.
#   lock.sh DIST_DIR TOOLS_DIR COMPOSITOR
source "$(dirname "$0")/compositor-lib.sh" "$@"

# start_on_x11: the X server of the test, as on an X11 desktop or under XWayland.
start_on_x11() {
    "$DIST/Mironea.scr" /s 2>"$WORK/stderr" &
    PID=$!
    for _ in $(seq 600); do
        xdotool search --onlyvisible --name '^Mironea$' >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "no screensaver window on X11"
}

# said_once TEXT: the screensaver's standard error holds TEXT on exactly one line.
said_once() { [ "$(grep -c -- "$1" "$WORK/stderr")" -eq 1 ]; }

NOTICE='the exit password only ends the screensaver'
REFUSED='another program holds the session lock'

"$TOOLS/setpassword" "$(user_data)" 'Snail-9' || fail "the password could not be registered"

# X11 cannot be locked by us, nor can XWayland, even beside a compositor that offers the lock.
start_compositor
for display in x11 ""; do
    if [ -n "$display" ]; then export MIRONEA_DISPLAY=$display; else unset MIRONEA_DISPLAY WAYLAND_DISPLAY; fi
    start_on_x11
    for _ in $(seq 600); do grep -q -- "$NOTICE" "$WORK/stderr" && break; sleep 0.1; done
    xdotool key Delete type 'Snail-9'
    wait_for_exit 30 "Delete and the password on X11"
    said_once "$NOTICE" || fail "no lock possible is not said once on X11 (MIRONEA_DISPLAY=$display)"
done
has 'lock' && fail "XWayland asked the compositor for the lock"
stop_compositor

echo "ok: X11 and XWayland say once that the exit password does not lock the screen"

# The lock on two outputs, the wrong keys, and the password.
start_compositor --outputs 1024x768,640x480
start_screensaver
wait_for locked
for output in 0 1; do
    [ "$(count "lock surface output=$output")" -eq 1 ] || fail "not one lock surface on output $output"
    frame=$(line_of "frame output=$output .*")
    [ "$(line_of "ack output=$output")" -lt "$frame" ] || fail "a buffer before the configure was acknowledged ($output)"
done
wait_for 'frame output=0 1024x768 lit'
has 'frame output=1 640x480 lit' && fail "the second output is not black"
has 'toplevel .*' && fail "a toplevel beside the lock surfaces"
wait_for_frames 'frame output=0 .*' 3
send key Escape
send type 'xSnail-9'
wait_for_frames 'frame output=0 .*' 3
has unlocked && fail "unlocked by a wrong first character and the password"
kill -0 "$PID" 2>/dev/null || fail "a wrong password ended the screensaver"
send key Delete
send type 'Snail-9'
wait_for unlocked
wait_for_exit 30 "Delete and the password"
[ "$STATUS" -eq 0 ] || fail "exit status $STATUS after the password"
has 'the locker went away: the session stays locked' && fail "the session was left locked after the password"
grep -q "$NOTICE" "$WORK/stderr" && fail "the notice that no lock is possible, under a lock"
no_errors
stop_compositor

# A screensaver that ends without the password leaves the session locked.
start_compositor
start_screensaver
wait_for locked
kill -TERM "$PID"
wait_for_exit 30 SIGTERM
wait_for 'the locker went away: the session stays locked'
has unlocked && fail "SIGTERM unlocked the session"
no_errors
stop_compositor

# The compositor ends the lock its own way: the screensaver, unseen from then on, gives the lock
# back, ends and says why.
start_compositor
start_screensaver
wait_for locked
send end-lock
wait_for unlocked
wait_for_exit 30 "the compositor's end of the lock"
grep -q 'the Wayland compositor ended the session lock' "$WORK/stderr" || fail "the end of the lock is not said"
no_errors
stop_compositor

# Another locker holds the session: an ordinary screensaver that says so, ended by the password.
start_compositor --held-by-another
start_screensaver
wait_for 'frame toplevel output=0 .* lit'
wait_for 'lock destroyed'
[ "$(grep -c "$REFUSED" "$WORK/stderr")" -eq 1 ] || fail "the refused lock is not said once on standard error"
has locked && fail "locked though another locker holds the session"
send key Delete
send type 'Snail-9'
wait_for_exit 30 "Delete and the password under a refused lock"
[ "$STATUS" -eq 0 ] || fail "exit status $STATUS under a refused lock"
no_errors
stop_compositor

# No session lock on this desktop: said once, and the password still ends the screensaver.
start_compositor --no-lock
start_screensaver
wait_for 'frame toplevel output=0 .* lit'
[ "$(grep -c "$NOTICE" "$WORK/stderr")" -eq 1 ] || fail "no lock possible is not said once on standard error"
send key Delete
send type 'Snail-9'
wait_for_exit 30 "Delete and the password without a lock"
no_errors
stop_compositor

# Without a password nothing is locked and nothing is said.
rm -f "$(user_data)/Settei.ini"
start_compositor
start_screensaver
wait_for 'frame toplevel output=0 .* lit'
send key a
wait_for_exit 30 "a key without a password"
has 'lock' && fail "locked without a password"
[ ! -s "$WORK/stderr" ] || ! grep -q "$NOTICE" "$WORK/stderr" || fail "the notice without a password"
no_errors
stop_compositor

echo "ok: locked on every output until Delete and the password; left locked by SIGTERM; ended with a lock the compositor ends; refused or not offered, an ordinary screensaver that says so"
