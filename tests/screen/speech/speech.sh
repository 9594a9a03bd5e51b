# A key pressed while a completed proverb is being spoken ends the screensaver only after the speech.
source "$(dirname "$0")/../lib.sh" "$@"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$WORK/audio.raw
unset SDL_DISKAUDIODELAY

start_screensaver
wait_for_window
wait_for_scene board
wait_for_screen 40 later shows_written_form || fail "no written form appeared within 40 s"

# The proverb is being spoken now: it takes well over a second.
xdotool key --window "$WID" a 2>/dev/null || xdotool key a
pressed=$(date +%s%N)
sleep 0.5
still_running || fail "the screensaver ended in the middle of the speech"
wait_for_exit 8
waited=$(( ($(date +%s%N) - pressed) / 1000000 ))
[ "$STATUS" -eq 0 ] || fail "exit status $STATUS"
echo "ok: the key pressed during speech ended the screensaver $waited ms later, after the proverb"
