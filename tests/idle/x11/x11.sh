# mironea-idle on a plain X server: the server's own idle timer starts the command after the wait,
# not before; input, XResetScreenSaver and XScreenSaverSuspend keep it away; the user's timeout is
# given back at exit; the stored wait applies and follows a change; it ends with its X server.
# (Beside a running xscreensaver: tests/idle/beside-xscreensaver.)
# Usage: x11.sh DIST_DIR SUPPORT_DIR, on the X server xvfb-run started.
source "$(dirname "$0")/../lib.sh" "$@"
client() { "$SUPPORT/screensaver-client" "$@"; }
WAIT=3

client timeout 600
echo "the command starts after the wait, not before"
begin=$(now_ms)
start_idle --wait $WAIT
grep -q "MIT-SCREEN-SAVER" "$WORK/idle.log" || fail "another source was chosen: $(cat "$WORK/idle.log")"
[ "$(client timeout)" = $WAIT ] || fail "the server's timeout is $(client timeout) s, not the wait"
wait_for 60 "start" started_at_least 1
[ $(( $(first_start) - begin )) -ge $(( WAIT * 1000 - 100 )) ] || fail "started $(( $(first_start) - begin )) ms after the start"
echo "... and again after the command ended and the wait passed once more"
wait_for 60 "second start" started_at_least 2
stop_idle
[ "$(client timeout)" = 600 ] || fail "the server's timeout was not given back: $(client timeout) s"

echo "a key press restarts the wait"
start_idle --wait $WAIT
sleep_until=$(( $(now_ms) + 2000 ))
while [ "$(now_ms)" -lt "$sleep_until" ]; do sleep 0.1; done
pressed=$(now_ms)
xdotool key shift
[ "$(starts)" -eq 0 ] || fail "started before the key press"
wait_for 60 "start after the key press" started_at_least 1
[ $(( $(first_start) - pressed )) -ge $(( WAIT * 1000 - 100 )) ] ||
    fail "started $(( $(first_start) - pressed )) ms after the key press"
stop_idle

echo "a client calling XResetScreenSaver every second keeps it away"
"$SUPPORT/screensaver-client" reset & HELPER_PIDS+=($!)
start_idle --wait $WAIT
stays_away $(( WAIT * 3 ))
kill "${HELPER_PIDS[-1]}"
wait_for 60 "start once the client ended" started_at_least 1
stop_idle

echo "a client holding XScreenSaverSuspend keeps it away"
"$SUPPORT/screensaver-client" suspend >"$WORK/suspend" & HELPER_PIDS+=($!)
wait_for 10 "suspension" grep -q suspended "$WORK/suspend"
start_idle --wait $WAIT
stays_away $(( WAIT * 3 ))
kill "${HELPER_PIDS[-1]}"
wait_for 60 "start once the suspension ended" started_at_least 1
stop_idle

echo "--once ends after the first command; a second mironea-idle refuses to run"
start_idle --wait $WAIT --once
first=$IDLE_PID
"$DIST/mironea-idle" --wait $WAIT --run true 2>"$WORK/second.log" && fail "a second mironea-idle ran"
grep -q "Already running as process $first" "$WORK/second.log" || fail "no clear refusal: $(cat "$WORK/second.log")"
wait_for 60 "end after the first command" bash -c "! kill -0 $first 2>/dev/null"
wait "$first" || fail "--once ended with a failure"
IDLE_PID=""
[ "$(starts)" -eq 1 ] || fail "--once started $(starts) commands"
rm -f "$WORK/starts"

echo "without --wait the stored wait applies, and a change to it applies at once"
data=$HOME/Documents/Kuorte/MironeaData
mkdir -p "$data"
printf '[Speed]\nValue=4\n[IdleStart]\nEnabled=1\nWaitMinutes=120\n' >"$data/Settei.ini"
start_idle
[ "$(client timeout)" = 7200 ] || fail "the server's timeout is $(client timeout) s, not 120 minutes"
# Replaced whole, as the dialog does it.
printf '[Speed]\nValue=4\n[IdleStart]\nEnabled=1\nWaitMinutes=1\n' >"$data/Settei.new"
mv "$data/Settei.new" "$data/Settei.ini"
wait_for 30 "new wait" grep -q "wait time now 60 s" "$WORK/idle.log"
[ "$(client timeout)" = 60 ] || fail "the server's timeout is $(client timeout) s after the change"
# Written in place, by hand.
printf '[IdleStart]\nWaitMinutes=0\n' >"$data/Settei.ini"
wait_for 30 "default wait for a bad value" grep -q "wait time now 600 s" "$WORK/idle.log"
stop_idle

echo "mironea-idle ends with its X server"
Xvfb -displayfd 3 -screen 0 320x240x24 3>"$WORK/display" 2>/dev/null & server=$!
HELPER_PIDS+=($server)
wait_for 30 "second X server" test -s "$WORK/display"
DISPLAY=:$(cat "$WORK/display") start_idle --wait 600
kill "$server"
wait_for 30 "end with the X server" bash -c "! kill -0 $IDLE_PID 2>/dev/null"
wait "$IDLE_PID" || fail "ended with a failure when its X server ended"
IDLE_PID=""
grep -q "session has gone" "$WORK/idle.log" || fail "did not say why it ended"
echo "ok"
