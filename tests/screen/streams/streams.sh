# Started with standard input, output and error closed and no audio device (so that a message is
# written at once): full screen, on the root window and as a preview the scene or picture shows, a
# key or SIGTERM ends it within a few seconds, and no window of ours is left.
source "$(dirname "$0")/../lib.sh" "$@"
export SDL_AUDIODRIVER=no-such-driver

# nothing_left WHAT: no window of ours is left, named or covering the screen.
nothing_left() {
    [ -z "$(xwininfo -root -tree | grep '"Mironea"' || true)" ] || fail "$1: the scene's window is still there"
    [ -z "$(xwininfo -root -children | grep " ${SCREEN_W}x${SCREEN_H}+0+0 " || true)" ] ||
        fail "$1: a window still covers the screen: $(xwininfo -root -children)"
}

shows_play() { [ "$(cells_with_characters "$1")" -ge 30 ]; }

# Music is chosen (a file that only looks like a track): without a sound output its title must
# not show, as no music is heard.
mkdir -p "$(user_data)"
printf 'not really music' >"$WORK/song.mp3"
printf '[BGM]\nMode=1\nMusicName=%s\n' "$WORK/song.mp3" >"$(user_data)/Settei.ini"
title_shown() { [ "$(check "$1" span 0 550 800 50 125 203 232 30)" != "-1 -1" ]; }

"$DIST/Mironea.scr" /s <&- >&- 2>&- &
PID=$!
wait_for_window
wait_for_scene full-screen
# The music is set up 3 s after the start: look well past that.
deadline=$(( $(date +%s) + 6 ))
while [ "$(date +%s)" -lt "$deadline" ]; do
    screenshot untitled
    title_shown untitled && fail "a music title shows though there is no sound output"
    sleep 0.2
done
xdotool key shift
wait_for_exit 5
[ "$STATUS" -eq 0 ] || fail "full screen: exit status $STATUS after a key"
nothing_left "full screen"

# On the root window the scene lies under every other window: the window manager's own stay.
"$DIST/Mironea.scr" --root <&- >&- 2>&- &
PID=$!
wait_for_screen 30 root shows_play || fail "--root: the scene did not appear"
kill -TERM "$PID"
wait_for_exit 5
[ "$STATUS" -eq 0 ] || fail "--root: exit status $STATUS after SIGTERM"
nothing_left "--root"

# The preview into a box of the test's own: the picture shows, SIGTERM ends it.
open_host 152 112 20 30
"$DIST/Mironea.scr" /p "$HOST" <&- >&- 2>&- &
PID=$!
PICTURE=$(dirname "$0")/../../../assets/windows/Preview.jpg
convert "$PICTURE" -resize '152x112!' "$WORK/picture.ppm"
picture_shown() { [ "$(check_screen "$1" likeness "$WORK/picture.ppm" 20 30)" -le 10 ]; }
wait_for_screen 30 preview picture_shown || fail "/p: the picture did not appear"
kill -TERM "$PID"
wait_for_exit 5
[ "$STATUS" -eq 0 ] || fail "/p: exit status $STATUS after SIGTERM"
[ "$(xwininfo -children -id "$HOST" | grep -c '^ *0x' || true)" -eq 0 ] || fail "/p: the picture's window is left in the box"
close_host
echo "ok: with its standard streams closed each mode runs, ends on a key or SIGTERM and leaves no window"
