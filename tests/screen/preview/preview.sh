# "/p ID": the built-in picture stretched over a host's box and following its size; the preview
# ends with the box, on SIGTERM, and at once with status 1 when the id names no window.
source "$(dirname "$0")/../lib.sh" "$@"
PICTURE=$(dirname "$0")/../../../assets/windows/Preview.jpg

# shows_picture W H X Y NAME: the region shows the whole picture stretched to W × H.
shows_picture() {
    [ -f "$WORK/picture-$1x$2.ppm" ] || convert "$PICTURE" -resize "$1x$2!" "$WORK/picture-$1x$2.ppm"
    [ "$(check_screen "$5" likeness "$WORK/picture-$1x$2.ppm" "$3" "$4")" -le 10 ]
}

start_preview() {
    "$DIST/Mironea.scr" /p "$1" 2>"$WORK/stderr" &
    PID=$!
}

# At 152 × 112 a snail behind the written form's band would not be seen at all.
convert "$PICTURE" -resize '800x600!' "$WORK/picture.ppm"
snail_clear_of_written_form picture || fail "the picture's snail is hidden behind the written form, or missing"

open_host 152 112 20 30
start_preview "$HOST"
wait_for_screen 10 small shows_picture 152 112 20 30 || fail "the 152 × 112 box does not show the whole picture"
[ "$(xwininfo -children -id "$HOST" | grep -c '^ *0x')" -eq 1 ] || fail "the preview is not one child of the box"
[ -z "$(xdotool search --name '^Mironea$' 2>/dev/null || true)" ] || fail "the preview opened a window of its own"

echo "resize 400 300" >&3
wait_for_screen 10 large shows_picture 400 300 20 30 || fail "the picture did not follow the box to 400 × 300"

echo destroy >&3
wait_for_exit 2
[ "$STATUS" -eq 0 ] || fail "exit status $STATUS after the box was destroyed"
close_host

open_host 152 112 20 30
start_preview "$HOST"
wait_for_screen 10 again shows_picture 152 112 20 30 || fail "the second preview did not show"
kill -TERM "$PID"
wait_for_exit 2
[ "$STATUS" -eq 0 ] || fail "exit status $STATUS after SIGTERM"
close_host

set +e
timeout 5 "$DIST/Mironea.scr" /p 0x1ffffff0 2>"$WORK/stderr"
status=$?
set -e
[ "$status" -eq 1 ] || fail "a window id that names nothing ended with status $status"
grep -q "names no window" "$WORK/stderr" || fail "no message for a window id that names nothing"
echo "ok: the picture fills a 152 × 112 box and follows it to 400 × 300; the preview ends with its box and on SIGTERM"
