# mironea-idle under GNOME's compositor (mutter --headless on a private session bus): mutter offers
# neither Wayland idle protocol, so its idle monitor on the bus is chosen; it starts the command
# after the wait, input through mutter's remote desktop restarts the wait, and an idle inhibition
# announced by the (stand-in) session manager keeps it away.
# Usage: gnome.sh DIST_DIR SUPPORT_DIR. Skipped (77) when mutter is not installed.
source "$(dirname "$0")/../lib.sh" "$@"
command -v mutter >/dev/null || { echo "mutter is not installed"; exit 77; }
WAIT=3
start_bus
unset DISPLAY
start_helper manager /usr/bin/python3 "$SCRIPTS/session_manager.py"
wait_for 30 "stand-in session manager" answered manager ready
mutter --headless --wayland --no-x11 --virtual-monitor 640x480 --wayland-display wayland-mironea \
    >"$WORK/mutter.log" 2>&1 &
MUTTER_PID=$!
HELPER_PIDS+=($MUTTER_PID)
monitor_answers() {
    gdbus call --session --dest org.gnome.Mutter.IdleMonitor --object-path /org/gnome/Mutter/IdleMonitor/Core \
        --method org.gnome.Mutter.IdleMonitor.GetIdletime >/dev/null 2>&1
}
wait_for 60 "idle monitor" monitor_answers
export WAYLAND_DISPLAY=wayland-mironea

echo "the idle monitor is chosen and starts the command after the wait, not before"
begin=$(now_ms)
start_idle --wait $WAIT
grep -q "chose GNOME's org.gnome.Mutter.IdleMonitor" "$WORK/idle.log" || fail "another source was chosen"
wait_for 60 "start" started_at_least 1
[ $(( $(first_start) - begin )) -ge $(( WAIT * 1000 - 100 )) ] || fail "started $(( $(first_start) - begin )) ms after the start"
stop_idle

echo "input through the remote desktop restarts the wait"
start_helper keys /usr/bin/python3 "$SCRIPTS/remote_keys.py"
wait_for 30 "remote desktop session" answered keys ready
start_idle --wait $WAIT
until=$(( $(now_ms) + 2000 )); while [ "$(now_ms)" -lt "$until" ]; do sleep 0.1; done
pressed=$(now_ms)
tell keys press
wait_for 30 "key press" answered keys pressed
wait_for 60 "start after the key" started_at_least 1
[ $(( $(first_start) - pressed )) -ge $(( WAIT * 1000 - 100 )) ] || fail "started $(( $(first_start) - pressed )) ms after the key"
stop_idle

echo "an idle inhibition through the session manager keeps it away"
tell manager inhibit
wait_for 30 "inhibition" answered manager inhibit
start_idle --wait $WAIT
stays_away $(( WAIT * 3 ))
tell manager release
wait_for 30 "release" answered manager release
wait_for 60 "start once the inhibition ended" started_at_least 1

echo "mironea-idle ends with mutter"
kill "$MUTTER_PID"
wait_for 30 "end with mutter" bash -c "! kill -0 $IDLE_PID 2>/dev/null"
grep -q "session has gone" "$WORK/idle.log" || fail "did not say why it ended"
IDLE_PID=""
echo "ok"
