# A missing or damaged installed file ends the screensaver with a message naming it; no audio device
# leaves it running silently.
source "$(dirname "$0")/../lib.sh" "$@"

# Runs a copy of the distribution in which $1 is replaced by the file $2 (or removed when $2 is empty).
expect_startup_error() {
    local name=$1 replacement=$2 copy=$WORK/dist
    rm -rf "$copy"
    cp -r "$DIST" "$copy"
    rm "$copy/MironeaData/$name"
    [ -n "$replacement" ] && cp "$replacement" "$copy/MironeaData/$name"
    "$copy/Mironea.scr" /s 2>"$WORK/stderr" &
    PID=$!
    # The message box waits for the user; answer it as a user would. A box found before it is
    # mapped misses the key, so press again until the program has ended.
    local box="" answered=""
    for _ in $(seq 50); do
        still_running || break
        box=""
        grep -q "$name" "$WORK/stderr" && box=$(xwininfo -root -tree | awk '/"Mironea"/ { print $1; exit }')
        if [ -n "$box" ]; then
            answered=yes
            xdotool key --window "$box" Return 2>/dev/null || true
        fi
        sleep 0.2
    done
    [ -n "$answered" ] || fail "$name ($3): no message box"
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

# No audio device at all: the board still appears, and the lack of sound is said once.
SDL_AUDIODRIVER=no-such-driver start_screensaver
wait_for_window
wait_for_scene silent
still_running || fail "the screensaver ended without an audio device"
[ "$(grep -c -i 'audio' "$WORK/stderr")" -ge 1 ] || fail "the missing audio device was not mentioned"
echo "ok: startup errors name their files; no audio device runs silently"
