# The settings dialog on a real X server: "/c" opens it, OK writes the default settings and ends
# the process with status 0 (on a bare server and under a window manager); a password typed and
# registered there then guards the screensaver.
source "$(dirname "$0")/../lib.sh" "$@"

start_dialog() {
    "$DIST/Mironea.scr" /c 2>"$WORK/stderr" &
    PID=$!
    for _ in $(seq 100); do
        WID=$(xdotool search --onlyvisible --name '^Mironeaの設定$' 2>/dev/null | head -n 1 || true)
        [ -n "$WID" ] && return 0
        sleep 0.1
    done
    fail "no settings dialog appeared"
}

# click X Y: a real click at a point of the dialog's client area.
click() { xdotool mousemove --sync --window "$WID" "$1" "$2" click 1; }

# The centres of the controls used here, in client pixels.
click_ok() { click 242 310; }
click_password_box() { click 16 245; }
click_password_edit() { click 344 249; }
click_register() { click 443 249; }

wait_for_file_line() {
    for _ in $(seq 100); do
        grep -qx "$2" "$1" 2>/dev/null && return 0
        sleep 0.1
    done
    fail "$1 never held the line $2"
}

expect_default_files() {
    printf '[Speed]\nValue=3\n[KaitoMode]\nValue=2\n[TuikaYusen]\nValue=0\n[Font]\nName=ＭＳ 明朝\n[BGM]\nMode=0\nMusicName=\nMusicFolda=\n[PassWord]\nUse=0\n' >"$WORK/expected.ini"
    cmp -s "$WORK/expected.ini" "$(user_data)/Settei.ini" || fail "OK wrote $(cat "$(user_data)/Settei.ini")"
    [ "$(od -An -tx1 "$(user_data)/Font.dat" | tr -d ' ')" = 01 ] || fail "Font.dat is not the single byte 1"
}

# A bare X server: the dialog centres itself; OK saves and ends the process.
start_dialog
read -r x y < <(xdotool getwindowgeometry --shell "$WID" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}')
[ "$x" -eq $(( (800 - 481) / 2 )) ] && [ "$y" -eq $(( (600 - 468) / 2 )) ] || fail "the dialog is at $x,$y, not centred"
click_ok
wait_for_exit 10
[ "$STATUS" -eq 0 ] || fail "exit status $STATUS after OK"
expect_default_files

# Under a window manager, as on a desktop.
start_openbox
rm -r "$(user_data)"
start_dialog
click_ok
wait_for_exit 10
[ "$STATUS" -eq 0 ] || fail "exit status $STATUS after OK under a window manager"
expect_default_files

# Tick the password box, type and register a password, OK.
start_dialog
click_password_box
click_password_edit
xdotool type --delay 20 'Snail-9'
click_register
wait_for_file_line "$(user_data)/Settei.ini" 'ChrCount=7'
click_ok
wait_for_exit 10
[ "$STATUS" -eq 0 ] || fail "exit status $STATUS after OK with a password"
grep -qx 'Use=1' "$(user_data)/Settei.ini" || fail "OK did not store the password's use"

# The screensaver now ignores a key and ends only on Delete and the password.
start_screensaver
wait_for_window
wait_for_screen 10 guarded shows_board || fail "the board did not appear"
xdotool key a
sleep 1 # a key that must change nothing leaves no sign to wait for
still_running || fail "a key ended the screensaver in password mode"
xdotool key Delete type 'Snail-9'
wait_for_exit 5
[ "$STATUS" -eq 0 ] || fail "exit status $STATUS after the password"
echo "ok: /c opens the dialog, OK writes the defaults, a registered password guards the screensaver"
