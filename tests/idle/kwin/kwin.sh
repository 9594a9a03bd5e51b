# mironea-idle against KWin 5.27 (virtual backend), which offers ext-idle-notify-v1 besides
# org_kde_kwin_idle: the newer protocol is chosen, the command starts after the wait and not
# before, a window holding an idle inhibitor keeps it away.
# KWin's installed binary carries file capabilities that a container may refuse; a copy of it in a
# temporary folder has none. Skipped (77) when KWin is not installed or does not start here.
# Usage: kwin.sh DIST_DIR SUPPORT_DIR
source "$(dirname "$0")/../lib.sh" "$@"
command -v kwin_wayland >/dev/null || { echo "KWin is not installed"; exit 77; }
WAIT=3
start_bus
unset DISPLAY
cp "$(command -v kwin_wayland)" "$WORK/kwin_wayland"
"$WORK/kwin_wayland" --virtual --socket wayland-mironea --no-lockscreen --no-global-shortcuts \
    >"$WORK/kwin.log" 2>&1 &
HELPER_PIDS+=($!)
for _ in $(seq 600); do [ -S "$XDG_RUNTIME_DIR/wayland-mironea" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/wayland-mironea" ] || { echo "KWin did not start here: $(tail -3 "$WORK/kwin.log")"; exit 77; }
export WAYLAND_DISPLAY=wayland-mironea

echo "ext-idle-notify-v1 is chosen and starts the command after the wait, not before"
begin=$(now_ms)
start_idle --wait $WAIT
grep -q "chose Wayland ext_idle_notifier_v1" "$WORK/idle.log" || fail "another source was chosen"
wait_for 60 "start" started_at_least 1
[ $(( $(first_start) - begin )) -ge $(( WAIT * 1000 - 100 )) ] || fail "started $(( $(first_start) - begin )) ms after the start"
stop_idle

echo "a window holding an idle inhibitor keeps it away"
"$SUPPORT/inhibiting-window" >"$WORK/window" 2>&1 & HELPER_PIDS+=($!)
wait_for 30 "inhibiting window" grep -q inhibiting "$WORK/window"
start_idle --wait $WAIT
stays_away $(( WAIT * 3 ))
kill "${HELPER_PIDS[-1]}"
wait_for 60 "start once the window closed" started_at_least 1
echo "ok"
