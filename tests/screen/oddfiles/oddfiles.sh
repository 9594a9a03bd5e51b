# Odd files never hang or exhaust the screensaver: a FIFO or a device in place of a user file is
# refused with one line (the scene plays with that file's default); a picture whose header claims
# 60000 × 60000 is refused with the missing-asset message, under a memory limit that the decoding
# of such a picture would break; the preview into a 32000 × 32000 box draws at the screen's size.
# SIGTERM ends each of them at once.
source "$(dirname "$0")/../lib.sh" "$@"

# Far below what a 60000 × 60000 picture takes (14 GB) or a 32000 × 32000 one (4 GB), well above
# what the screensaver needs with its threads' reserved stacks and heaps.
MEMORY_LIMIT=$(( 1536 * 1024 * 1024 ))

# wait_for_line PATTERN: waits until the screensaver's standard error holds a line matching PATTERN.
wait_for_line() {
    local deadline=$(( $(date +%s) + 60 ))
    while [ "$(date +%s)" -lt "$deadline" ]; do
        grep -q -- "$1" "$WORK/stderr" && return 0
        still_running || return 1
        sleep 0.1
    done
    return 1
}

font_settings() { printf '[Font]\nName=ＭＳ 明朝\n' >"$(user_data)/Settei.ini"; }
make_added_words_fifo() { mkfifo "$(user_data)/追加する言葉.txt"; }
make_settings_fifo() { mkfifo "$(user_data)/Settei.ini"; }
make_font_fifo() { font_settings; mkfifo "$(user_data)/Font.dat"; }
make_font_zero() { font_settings; ln -s /dev/zero "$(user_data)/Font.dat"; }
make_music_fifo() {
    mkfifo "$WORK/song.mp3"
    printf '[BGM]\nMode=1\nMusicName=%s\n' "$WORK/song.mp3" >"$(user_data)/Settei.ini"
}

# Each case: what makes the odd file, and the line it is refused with (- when none is said: a
# music file is tested for being a regular file before it is opened, as a missing one).
cases=(
    "make_added_words_fifo 追加する言葉.txt\" is not a regular file and is not read; the built-in proverbs play"
    "make_settings_fifo Settei.ini\" is not a regular file and is not read; the default settings apply"
    "make_font_fifo Font.dat\" is not a regular file and is not read; the default font style is used"
    "make_font_zero Font.dat\" is not a regular file and is not read; the default font style is used"
    "make_music_fifo -"
)
for entry in "${cases[@]}"; do
    read -r make line <<<"$entry"
    rm -rf "$(user_data)" "$WORK/song.mp3"
    mkdir -p "$(user_data)"
    "$make"
    prlimit --as=$MEMORY_LIMIT "$DIST/Mironea.scr" /s 2>"$WORK/stderr" &
    PID=$!
    wait_for_window
    wait_for_scene "$make"
    if [ "$line" != - ]; then
        wait_for_line "$line" || fail "$make: no line saying \"$line\""
        [ "$(grep -c 'not a regular file' "$WORK/stderr")" -eq 1 ] || fail "$make: the refusal is not said once"
    fi
    xdotool key shift
    wait_for_exit 5
    [ "$STATUS" -eq 0 ] || fail "$make: exit status $STATUS after a key"
done
rm -rf "$(user_data)"

# Pictures of 16 × 16 whose headers are made to claim 60000 × 60000.
convert -size 16x16 xc:gray "$WORK/small.jpg"
sof=$(LC_ALL=C grep -obUaP '\xff\xc0' "$WORK/small.jpg" | head -n 1 | cut -d: -f1)
printf '\xea\x60\xea\x60' | dd of="$WORK/small.jpg" bs=1 seek=$(( sof + 5 )) conv=notrunc status=none
convert -size 16x16 xc:gray -type TrueColor "BMP3:$WORK/small.bmp"
printf '\x60\xea\x00\x00\x60\xea\x00\x00' | dd of="$WORK/small.bmp" bs=1 seek=18 conv=notrunc status=none

# The start-up box: once the refusal is written the scene's window (of the same name) is gone.
box_shown() {
    local box
    box=$(xwininfo -root -tree | awk '/"Mironea"/ && !box { box = $1 } END { print box }')
    [ -n "$box" ] && [[ "$(xwininfo -id "$box" 2>/dev/null)" == *IsViewable* ]]
}
for entry in "Haikei.jpg small.jpg" "leaf.bmp small.bmp"; do
    read -r asset picture <<<"$entry"
    rm -rf "$WORK/dist"
    cp -r "$DIST" "$WORK/dist"
    cp "$WORK/$picture" "$WORK/dist/MironeaData/$asset"
    prlimit --as=$MEMORY_LIMIT "$WORK/dist/Mironea.scr" /s 2>"$WORK/stderr" &
    PID=$!
    wait_for_line "$asset\": 60000 × 60000 pixels is larger than 8192 × 8192" || fail "$asset: not refused by its size"
    for _ in $(seq 300); do box_shown && break; sleep 0.1; done
    box_shown || fail "$asset: no message box"
    kill -TERM "$PID"
    wait_for_exit 5
    for _ in $(seq 50); do box_shown || break; sleep 0.1; done
    box_shown && fail "$asset: the message box outlived the screensaver"
done

# A preview box far larger than the screen: the picture is drawn at the screen's size, at the box's
# top left, and SIGTERM ends the preview.
open_host 32000 32000 0 0
prlimit --as=$MEMORY_LIMIT "$DIST/Mironea.scr" /p "$HOST" 2>"$WORK/stderr" &
PID=$!
convert "$(dirname "$0")/../../../assets/windows/Preview.jpg" -resize "${SCREEN_W}x${SCREEN_H}!" "$WORK/picture.ppm"
picture_shown() { [ "$(check_screen "$1" likeness "$WORK/picture.ppm" 0 0)" -le 10 ]; }
wait_for_screen 30 preview picture_shown || fail "the preview into a 32000 × 32000 box showed no picture"
kill -TERM "$PID"
wait_for_exit 5
[ "$STATUS" -eq 0 ] || fail "the preview: exit status $STATUS after SIGTERM"
close_host
echo "ok: odd user files are refused in one line; oversized pictures are refused; the preview keeps to the screen"
