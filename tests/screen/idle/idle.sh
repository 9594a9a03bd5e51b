# The real screensaver started by mironea-idle on a plain X server: idle → the scene is on screen,
# with the server's own blanking left to go on → a key ends it → idle again → it comes back.
source "$(dirname "$0")/../lib.sh" "$@"
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Built beside these tests (tests/idle/support).
client=$DIST/../tests/idle/support/screensaver-client
WAIT=3
"$client" timeout 600

"$DIST/mironea-idle" --verbose --wait $WAIT 2>"$WORK/idle.log" &
IDLE_PID=$!
trap 'kill "$IDLE_PID" 2>/dev/null; wait "$IDLE_PID" 2>/dev/null; cleanup' EXIT
idle_failed() { fail "$* ($(tr '\n' '|' <"$WORK/idle.log"))"; }

screensaver_pid() { pgrep -P "$IDLE_PID" -f "Mironea.scr /s"; }

for round in first second; do
    wait_for_window
    wait_for_scene "$round"
    PID=$(screensaver_pid) || idle_failed "the window is not mironea-idle's screensaver"
    # Started this way, the screensaver leaves the server's timer running (SDL would suspend it).
    [ "$("$client" state)" != disabled ] || idle_failed "the $round screensaver holds the server's blanking back"
    xdotool key shift
    for _ in $(seq 100); do kill -0 "$PID" 2>/dev/null || break; sleep 0.1; done
    ! kill -0 "$PID" 2>/dev/null || idle_failed "the $round screensaver still runs 10 s after a key"
    PID=""
    ended=$(grep -c "Mironea.scr ended with status 0" "$WORK/idle.log" || true)
    [ "$ended" = "$([ $round = first ] && echo 1 || echo 2)" ] || idle_failed "the $round screensaver did not end well"
    echo "ok: the $round scene came after the wait and a key ended it"
done
grep -c "idle: started" "$WORK/idle.log" | grep -qx 2 || idle_failed "not two starts"
