# org.freedesktop.ScreenSaver offered by mironea-idle where nobody else offers it (here: a private
# session bus on a plain X server): an inhibition keeps the screensaver away until UnInhibit or
# until its caller leaves the bus; SimulateUserActivity restarts the wait; GetActive tells whether
# the screensaver runs.
# Usage: inhibit.sh DIST_DIR SUPPORT_DIR, on the X server xvfb-run started.
source "$(dirname "$0")/../lib.sh" "$@"
WAIT=3
screensaver() {
    gdbus call --session --dest org.freedesktop.ScreenSaver --object-path /org/freedesktop/ScreenSaver \
        --method "org.freedesktop.ScreenSaver.$1" "${@:2}"
}
start_bus

echo "GetActive is false while waiting and true while the screensaver runs"
"$DIST/mironea-idle" --verbose --wait $WAIT --once --run sh -c \
    "gdbus call --session --dest org.freedesktop.ScreenSaver --object-path /ScreenSaver \
     --method org.freedesktop.ScreenSaver.GetActive >'$WORK/active'" 2>"$WORK/idle.log" &
IDLE_PID=$!
wait_for 30 "waiting line" grep -q "offering org.freedesktop.ScreenSaver" "$WORK/idle.log"
[ "$(screensaver GetActive)" = "(false,)" ] || fail "GetActive while waiting: $(screensaver GetActive)"
wait_for 60 "answer from the running command" test -s "$WORK/active"
[ "$(cat "$WORK/active")" = "(true,)" ] || fail "GetActive while running: $(cat "$WORK/active")"
wait "$IDLE_PID"
IDLE_PID=""

echo "an inhibition keeps it away; the caller leaving the bus drops it"
start_idle --wait $WAIT
/usr/bin/python3 "$SCRIPTS/inhibitor.py" >"$WORK/cookie" & HELPER_PIDS+=($!)
wait_for 30 "cookie" test -s "$WORK/cookie"
[ "$(cat "$WORK/cookie")" -gt 0 ] || fail "cookie $(cat "$WORK/cookie")"
stays_away $(( WAIT * 3 ))
kill "${HELPER_PIDS[-1]}"
wait_for 60 "start once the inhibitor left" started_at_least 1
stop_idle

echo "UnInhibit with its cookie ends it; another caller's or a wrong cookie is refused"
start_idle --wait $WAIT
coproc HOLDER { exec /usr/bin/python3 "$SCRIPTS/inhibitor.py" release; }
HELPER_PIDS+=($HOLDER_PID)
read -r cookie <&"${HOLDER[0]}"
screensaver UnInhibit "$cookie" 2>/dev/null && fail "a stranger ended the inhibition"
screensaver UnInhibit 4000000000 2>/dev/null && fail "a wrong cookie was accepted"
stays_away $(( WAIT * 2 ))
echo >&"${HOLDER[1]}"
read -r released <&"${HOLDER[0]}"
[ "$released" = released ] || fail "UnInhibit failed: $released"
wait_for 60 "start after UnInhibit" started_at_least 1
stop_idle

echo "a one-shot caller (gdbus call) gets a cookie; its inhibition ends with it"
start_idle --wait $WAIT
screensaver Inhibit gdbus "one shot" | grep -Eq '^\(uint32 [1-9][0-9]*,\)$' || fail "no cookie"
wait_for 30 "inhibition dropped" grep -q "no longer inhibited" "$WORK/idle.log"
wait_for 60 "start" started_at_least 1
stop_idle

echo "SimulateUserActivity every second keeps it away; it starts once the reports stop"
start_idle --wait 5
until=$(( $(now_ms) + 15000 ))
while [ "$(now_ms)" -lt "$until" ]; do
    screensaver SimulateUserActivity >/dev/null
    [ "$(starts)" -eq 0 ] || fail "started while activity was reported"
    sleep 1
done
wait_for 60 "start" started_at_least 1
stop_idle

echo "where another program owns the name, mironea-idle leaves it and still starts"
/usr/bin/python3 -c 'import dbus, signal; bus = dbus.SessionBus(); bus.request_name("org.freedesktop.ScreenSaver"); print("owned", flush=True); signal.pause()' \
    >"$WORK/owner" & HELPER_PIDS+=($!)
wait_for 30 "other owner" grep -q owned "$WORK/owner"
start_idle --wait $WAIT
grep -q "offered by another program" "$WORK/idle.log" || fail "did not say the name is taken"
wait_for 60 "start" started_at_least 1
echo "ok"
