# A key pressed while a completed proverb is being spoken ends the screensaver only after the speech.
source "$(dirname "$0")/../lib.sh" "$@"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$WORK/audio.raw
unset SDL_DISKAUDIODELAY

# Every proverb of the board is an added one whose speech takes about eight seconds, so the key
# falls inside it however slowly the screenshots come on a busy machine (seeing the written form
# can take seconds there; the built-in proverbs are spoken in 1 to 3 s).
mkdir -p "$(user_data)"
{
    for line in $(seq 17); do echo "header line $line"; done
    for suffix in あか あさ あた あな あは あま あや あら あわ いか いさ いた いな いは いま いや いら いわ うか うさ; do
        printf 'ゆっくり読む%s\nゆっくりよむ%s\n' "$suffix" "$suffix"
        echo "ゆっく'り/よ'む、ゆっく'り/よ'む、ながい/ことばを/ゆっく'り/よ'む。ゆっく'り/よ'む、ゆっく'り/よ'む、ながい/ことばを/ゆっく'り/よ'む"
    done
} >"$(user_data)/追加する言葉.txt"
printf '[TuikaYusen]\nValue=1\n' >"$(user_data)/Settei.ini"

start_screensaver
wait_for_window
wait_for_scene board
wait_for_screen 40 later shows_written_form || fail "no written form appeared within 40 s"

# The proverb is being spoken now.
xdotool key --window "$WID" a 2>/dev/null || xdotool key a
pressed=$(date +%s%N)
sleep 0.5
still_running || fail "the screensaver ended in the middle of the speech"
wait_for_exit 15
waited=$(( ($(date +%s%N) - pressed) / 1000000 ))
[ "$STATUS" -eq 0 ] || fail "exit status $STATUS"
echo "ok: the key pressed during speech ended the screensaver $waited ms later, after the proverb"
