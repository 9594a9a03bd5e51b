# The part of the sway test that runs as the user: sway of its own, then mironea-idle against it.
source "$(dirname "$0")/../lib.sh" "$@"
WAIT=3
: >"$WORK/sway.conf"
WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 sway -c "$WORK/sway.conf" \
    >"$WORK/sway.log" 2>&1 &
HELPER_PIDS+=($!)
socket() { ls "$XDG_RUNTIME_DIR" | grep -E '^wayland-[0-9]+$' | head -1; }
has_socket() { [ -n "$(socket)" ]; }
wait_for 60 "sway socket" has_socket
export WAYLAND_DISPLAY=$(socket)
unset DISPLAY

echo "the org_kde_kwin_idle source starts the command after the wait, not before"
begin=$(now_ms)
start_idle --wait $WAIT
grep -q "chose Wayland org_kde_kwin_idle" "$WORK/idle.log" || fail "another source was chosen"
wait_for 60 "start" started_at_least 1
[ $(( $(first_start) - begin )) -ge $(( WAIT * 1000 - 100 )) ] || fail "started $(( $(first_start) - begin )) ms after the start"
stop_idle

echo "typing restarts the wait"
start_idle --wait $WAIT
until=$(( $(now_ms) + 2000 )); while [ "$(now_ms)" -lt "$until" ]; do sleep 0.1; done
typed=$(now_ms)
wtype a
wait_for 60 "start after typing" started_at_least 1
[ $(( $(first_start) - typed )) -ge $(( WAIT * 1000 - 100 )) ] || fail "started $(( $(first_start) - typed )) ms after typing"
stop_idle

echo "a window holding an idle inhibitor keeps it away"
"$SUPPORT/inhibiting-window" >"$WORK/window" 2>&1 & HELPER_PIDS+=($!)
wait_for 30 "inhibiting window" grep -q inhibiting "$WORK/window"
start_idle --wait $WAIT
stays_away $(( WAIT * 3 ))
kill "${HELPER_PIDS[-1]}"
wait_for 60 "start once the window closed" started_at_least 1
stop_idle

echo "mironea-idle ends with the compositor"
start_idle --wait 60
kill "${HELPER_PIDS[0]}"
wait_for 30 "end with sway" bash -c "! kill -0 $IDLE_PID 2>/dev/null"
grep -q "session has gone" "$WORK/idle.log" || fail "did not say why it ended"
IDLE_PID=""
echo "ok"
