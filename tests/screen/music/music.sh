# Background music on the real screen and through SDL's disk audio device: silent for the first 3 s,
# then the chosen file is heard and its name shows at the bottom centre; a folder's tracks each play
# once per cycle, and a damaged file is passed over.
source "$(dirname "$0")/../lib.sh" "$@"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$WORK/audio.raw
unset SDL_DISKAUDIODELAY # the default paces the device in real time

# The mixer's output format (platform/audio/AudioDevice.cpp): 44.1 kHz, 16-bit, stereo.
BYTES_PER_SECOND=$(( 44100 * 2 * 2 ))
wait_for_audio() {
    for _ in $(seq 300); do
        [ "$(stat -c %s "$SDL_DISKAUDIOFILE")" -ge $(( BYTES_PER_SECOND * $1 )) ] && return 0
        sleep 0.1
    done
    fail "less than $1 s of sound was written"
}
raw_rms() { sox -t raw -r 44100 -e signed -b 16 -c 2 "$SDL_DISKAUDIOFILE" -n trim "$1" "$2" stat 2>&1 |
    awk '/RMS +amplitude/ { print $3 }'; }

# A distribution whose effect sounds are silent, so that the music is all there is to hear.
cp -r "$DIST" "$WORK/dist"
DIST=$WORK/dist
for effect in shutudai MojiIdo; do
    sox -D "$DIST/MironeaData/$effect.wav" "$WORK/silent.wav" vol 0
    mv "$WORK/silent.wav" "$DIST/MironeaData/$effect.wav"
done

# Music of our own: four MIDI notes (about 3.5 s) and a 2 s tone as MP3.
MUSIC=$WORK/music
mkdir -p "$MUSIC"
printf 'MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\0\x28\0\xc0\0' >"$MUSIC/tune.mid"
printf '\0\x90\x3c\x64\x60\x80\x3c\x40\0\x90\x40\x64\x60\x80\x40\x40\0\x90\x43\x64\x60\x80\x43\x40' >>"$MUSIC/tune.mid"
printf '\0\x90\x48\x64\x83\0\x80\x48\x40\0\xff\x2f\0' >>"$MUSIC/tune.mid"
sox -n -r 44100 -c 2 "$WORK/tone.wav" synth 2 sine 440 vol 0.5
lame --quiet "$WORK/tone.wav" "$MUSIC/tone.mp3"

settings() {
    mkdir -p "$(user_data)"
    printf '[BGM]\nMode=%s\nMusicName=%s\nMusicFolda=%s\n' "$1" "$2" "$3" >"$(user_data)/Settei.ini"
}

# The title's light-blue pixels in the bottom strip.
title_span() { check "$1" span 0 550 800 50 125 203 232 30; }
title_width() { read -r left right < <(title_span "$1"); echo $(( right - left )); }
shows_title() { [ "$(title_span "$1")" != "-1 -1" ]; }

# start_music NAME: starts the screensaver and waits for the board, which appears without a title.
start_music() {
    rm -f "$SDL_DISKAUDIOFILE"
    started=$(date +%s%N)
    start_screensaver
    wait_for_window
    wait_for_scene "$1-board"
    shows_title "$1-board" && fail "$1: a title shows with the first board"
    return 0
}

stop() {
    kill -TERM "$PID"
    wait_for_exit 10
}

# One file: silent, then heard; the title comes after 3 s, centred.
expect_single_file() {
    settings 1 "$MUSIC/$1" ""
    start_music "$1"
    wait_for_screen 20 "$1-title" shows_title || fail "$1: no title within 20 s"
    local elapsed=$(( ($(date +%s%N) - started) / 1000000 ))
    [ "$elapsed" -ge 3000 ] || fail "$1: the title showed $elapsed ms after the start"
    read -r left right < <(title_span "$1-title")
    [ $(( left + right - 800 )) -ge -4 ] && [ $(( left + right - 800 )) -le 4 ] ||
        fail "$1: the title spans $left to $right, not the centre"
    wait_for_audio 5
    local before after
    before=$(raw_rms 0 2.5)
    after=$(raw_rms 3.5 1)
    awk -v rms="$before" 'BEGIN { exit !(rms < 0.001) }' || fail "$1: sound before 3 s (RMS $before)"
    awk -v rms="$after" 'BEGIN { exit !(rms > 0.01) }' || fail "$1: silence after 3.5 s (RMS $after)"
    stop
    echo "$1: title after $elapsed ms, RMS $before before 2.5 s and $after from 3.5 s"
}

expect_single_file tune.mid
tune_width=$(title_width tune.mid-title)
expect_single_file tone.mp3

# A folder (searched with its subfolders) of three tracks whose names differ clearly in width:
# the first three titles shown are three different tracks.
FOLDER=$WORK/folder
mkdir -p "$FOLDER/more"
cp "$MUSIC/tune.mid" "$FOLDER/a.mid"
cp "$MUSIC/tone.mp3" "$FOLDER/a-medium-name.mp3"
cp "$MUSIC/tune.mid" "$FOLDER/more/a-much-longer-name-of-a-track.mid"
settings 2 "" "$FOLDER"
start_music folder
widths=()
last=0
for _ in $(seq 120); do
    screenshot playing
    width=$(title_width playing)
    [ "$width" -gt 0 ] && [ "$width" -ne "$last" ] && widths+=("$width") && last=$width
    [ "${#widths[@]}" -ge 3 ] && break
    sleep 0.5
done
[ "${#widths[@]}" -ge 3 ] || fail "the folder played only titles of width ${widths[*]:-none}"
[ "$(printf '%s\n' "${widths[@]}" | sort -u | wc -l)" -eq 3 ] ||
    fail "the first cycle repeated a track: titles of width ${widths[*]}"
stop
echo "folder: first titles of width ${widths[*]}"

# A damaged file beside a good track: the screensaver says so once and goes on to the good track.
rm -rf "$FOLDER"
mkdir -p "$FOLDER"
printf 'not an MP3 file %.0s' $(seq 256) >"$FOLDER/damaged-track.mp3"
cp "$MUSIC/tune.mid" "$FOLDER/tune.mid"
settings 2 "" "$FOLDER"
start_music damaged
for _ in $(seq 300); do
    grep -q damaged-track.mp3 "$WORK/stderr" && break
    sleep 0.1
done
grep -q damaged-track.mp3 "$WORK/stderr" || fail "the damaged file was never tried"
good_title() { shows_title "$1" && [ "$(title_width "$1")" -eq "$tune_width" ]; }
wait_for_screen 30 after-damaged good_title || fail "the good track's title did not follow the damaged file"
still_running || fail "the damaged file ended the screensaver"
[ "$(grep -c damaged-track.mp3 "$WORK/stderr")" -eq 1 ] || fail "the damaged file was reported more than once"
stop
echo "ok: music after 3 s with its title; each track of a folder once per cycle; a damaged file passed over"
