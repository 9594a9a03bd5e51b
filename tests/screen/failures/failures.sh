# A missing or damaged installed file ends the screensaver with a message naming it; so does a missing
# X server; no audio device leaves it running silently.
source "$(dirname "$0")/../lib.sh" "$@"

# Prints the id of the start-up message box once it is on screen. The main window (of the same name)
# is gone before the message naming $1 is written; a loaded machine may take long to get there, so
# this waits for the box itself and gives up only when the program ends without one or after a minute.
wait_for_message_box() {
    local deadline=$(( $(date +%s) + 60 )) box
    while still_running && [ "$(date +%s)" -lt "$deadline" ]; do
        if grep -q "$1" "$WORK/stderr"; then
            # SDL names the box in UTF-8 only, which xdotool's name search does not read. The
            # readers take all of xwininfo's output: one that stops early breaks its pipe.
            box=$(xwininfo -root -tree | awk '/"Mironea"/ && !box { box = $1 } END { print box }')
            if [ -n "$box" ] && [[ "$(xwininfo -id "$box" 2>/dev/null)" == *IsViewable* ]]; then
                echo "$box"
                return 0
            fi
        fi
        sleep 0.1
    done
    return 1
}

# Runs a copy of the distribution in which $1 is replaced by the file $2 (or removed when $2 is empty).
expect_startup_error() {
    local name=$1 replacement=$2 copy=$WORK/dist
    rm -rf "$copy"
    cp -r "$DIST" "$copy"
    rm "$copy/MironeaData/$name"
    [ -n "$replacement" ] && cp "$replacement" "$copy/MironeaData/$name"
    "$copy/Mironea.scr" /s 2>"$WORK/stderr" &
    PID=$!
    local box
    box=$(wait_for_message_box "$name") || fail "$name ($3): no message box"
    # A key sent before the box reads its input is lost: press until the program has ended.
    local deadline=$(( $(date +%s) + 60 ))
    while still_running && [ "$(date +%s)" -lt "$deadline" ]; do
        xdotool key --window "$box" Return 2>/dev/null || true
        sleep 0.2
    done
    wait_for_exit 10
    [ "$STATUS" -eq 1 ] || fail "$name ($3): exit status $STATUS"
    grep -q "$name" "$WORK/stderr" || fail "$name ($3): the message does not name the file"
}

printf 'not a picture' >"$WORK/garbage"
head -c 300 "$DIST/MironeaData/Haikei.jpg" >"$WORK/truncated.jpg"
expect_startup_error leaf.bmp "" missing
expect_startup_error Katatumuri_1.bmp "$WORK/garbage" damaged
expect_startup_error Haikei.jpg "$WORK/truncated.jpg" truncated
expect_startup_error MojiIdo.wav "$WORK/garbage" damaged

# No X server: a clear message and status 1, unless the environment asks for a video driver.
# run_without_x ENV_ARGS...: runs the screensaver with the environment changed by env(1); sets STATUS.
run_without_x() {
    set +e
    env "$@" MIRONEA_EXIT_AFTER_FIRST_FRAME=1 timeout 60 "$DIST/Mironea.scr" /s 2>"$WORK/stderr"
    STATUS=$?
    set -e
}
run_without_x -u DISPLAY
[ "$STATUS" -eq 1 ] || fail "without DISPLAY: exit status $STATUS"
grep -q '^Mironea: Cannot open the display: DISPLAY is not set.$' "$WORK/stderr" || fail "without DISPLAY: no message"
run_without_x DISPLAY=:97
[ "$STATUS" -eq 1 ] || fail "with an unreachable DISPLAY: exit status $STATUS"
grep -q '^Mironea: Cannot open the display: no X server answers at DISPLAY=:97.$' "$WORK/stderr" ||
    fail "with an unreachable DISPLAY: no message"
# A driver asked for passes this check; the scene's window itself still needs an X server.
run_without_x -u DISPLAY SDL_VIDEODRIVER=offscreen
grep -q 'DISPLAY is not set' "$WORK/stderr" && fail "the offscreen driver asked for was refused as no display"

# No audio device at all: the board still appears, and the lack of sound is said once.
SDL_AUDIODRIVER=no-such-driver start_screensaver
wait_for_window
wait_for_scene silent
still_running || fail "the screensaver ended without an audio device"
[ "$(grep -c -i 'audio' "$WORK/stderr")" -ge 1 ] || fail "the missing audio device was not mentioned"
echo "ok: startup errors name their files; no X server is refused; no audio device runs silently"
