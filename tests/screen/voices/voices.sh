# A host that runs one screensaver per monitor (xscreensaver does) hears one of them: the instance
# whose window is on the primary monitor sounds, the other stays silent and says why. Each instance
# has SDL's disk audio device writing a file of its own: a silent one never opens its device.
source "$(dirname "$0")/../lib.sh" "$@"

left_PID=""
right_PID=""
trap '{ kill -9 $left_PID $right_PID && wait $left_PID $right_PID; } 2>/dev/null || true; cleanup' EXIT

"$TOOLS/xprobe" monitor LEFT 0 0 800 600
"$TOOLS/xprobe" monitor RIGHT 800 0 800 600 primary

# start_hosted NAME X: a host window of 640 × 480 at X,60 and an instance inside it, whose process id
# is in $NAME_PID, its audio in $WORK/NAME.raw and its standard error in $WORK/NAME.stderr.
start_hosted() {
    local name=$1 x=$2 host
    mkfifo "$WORK/$name.in"
    "$TOOLS/hostwindow" 640 480 "$x" 60 <"$WORK/$name.in" >"$WORK/$name.id" &
    eval "exec {${name}_fd}>\"\$WORK/\$name.in\""
    for _ in $(seq 600); do [ -s "$WORK/$name.id" ] && break; sleep 0.1; done
    host=$(cat "$WORK/$name.id")
    [ -n "$host" ] || fail "the $name host window did not open"
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/$name.raw" \
        "$DIST/Mironea.scr" -window-id "$host" 2>"$WORK/$name.stderr" &
    eval "${name}_PID=$!"
}
start_hosted left 80
start_hosted right 880

# Both play: the board shows in each host.
shows_play() { [ "$(cells_with_characters "$1")" -ge 30 ]; }
scene_area 80 60 640 480
wait_for_screen 60 left shows_play || fail "the left instance shows no scene"
scene_area 880 60 640 480
wait_for_screen 60 right shows_play || fail "the right instance shows no scene"

# The primary monitor's instance writes sound as its device plays it; the other has none.
for _ in $(seq 300); do
    [ "$(stat -c %s "$WORK/right.raw" 2>/dev/null || echo 0)" -ge $(( 44100 * 4 )) ] && break
    sleep 0.1
done
[ "$(stat -c %s "$WORK/right.raw" 2>/dev/null || echo 0)" -ge $(( 44100 * 4 )) ] ||
    fail "the instance on the primary monitor does not sound"
[ ! -e "$WORK/left.raw" ] || fail "the instance on the other monitor opened an audio device"
grep -q 'not on the primary monitor' "$WORK/left.stderr" || fail "the silent instance did not say why"
grep -q 'not on the primary monitor' "$WORK/right.stderr" && fail "the instance on the primary monitor called itself silent"

kill -TERM "$left_PID" "$right_PID"
PID=$left_PID wait_for_exit 5
PID=$right_PID wait_for_exit 5
echo "ok: of two hosted instances the one on the primary monitor sounds, the other is silent"
