# The part of the xscreensaver test that runs as the user, on the X server xvfb-run started.
source "$(dirname "$0")/../lib.sh" "$@"

cat >"$HOME/.xscreensaver" <<CONFIG
mode: one
selected: 0
timeout: 0:30:00
lock: False
fade: False
unfade: False
splash: False
programs: "Mironea" $DIST/Mironea.scr --root \n
CONFIG

xscreensaver -no-splash >"$WORK/xscreensaver.log" 2>&1 &
XSS_PID=$!
trap 'kill "$XSS_PID" 2>/dev/null; cleanup' EXIT
for _ in $(seq 100); do xscreensaver-command -version >/dev/null 2>&1 && break; sleep 0.1; done
xscreensaver-command -version >/dev/null 2>&1 || fail "xscreensaver did not start: $(cat "$WORK/xscreensaver.log")"

running() { pgrep -u "$(id -u)" -f "Mironea.scr --root" >/dev/null; }
xscreensaver-command -activate >/dev/null
for _ in $(seq 100); do running && break; sleep 0.1; done
running || fail "xscreensaver did not start Mironea.scr: $(cat "$WORK/xscreensaver.log")"
wait_for_scene blanked

started=$(date +%s%N)
xscreensaver-command -deactivate >/dev/null
while running; do
    [ $(( ($(date +%s%N) - started) / 1000000 )) -lt 2000 ] || fail "Mironea.scr still runs 2 s after unblanking"
    sleep 0.05
done
echo "ok: xscreensaver ran the scene over the whole screen; it ended $(( ($(date +%s%N) - started) / 1000000 )) ms after unblanking"
