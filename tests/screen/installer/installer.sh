# The setup program in a real window: "インストール" is clicked, the message answered, and the
# installed screensaver starts from the system folder. Once on a bare X server, once under openbox.
source "$(dirname "$0")/../lib.sh" "$@"

TITLE='^Mironeaのセットアップ$'

# Waits (up to 30 s: Qt starts slowly on a busy machine) for a visible window titled like the setup
# window other than $1; prints its id.
wait_for_setup_window() {
    local other=${1:-} id
    for _ in $(seq 300); do
        for id in $(xdotool search --onlyvisible --name "$TITLE" 2>/dev/null); do
            [ "$id" != "$other" ] && { echo "$id"; return 0; }
        done
        sleep 0.1
    done
    return 1
}

install_with_setup_program() {
    local label=$1 system=$WORK/system-$1
    rm -rf "$HOME/Documents/Kuorte"
    MIRONEA_SYSTEM_DIR=$system "$DIST/MRNSetUp" 2>"$WORK/stderr" &
    PID=$!
    local window
    window=$(wait_for_setup_window) || fail "$label: no setup window"

    # Centred on the screen (a title bar may push it down a little), at its fixed client size.
    local x y width height
    read -r x y width height < <(window_geometry "$window")
    [ "$width" -eq 326 ] && [ "$height" -eq 176 ] || fail "$label: window of ${width}x$height"
    local dx=$(( x + width / 2 - 400 )) dy=$(( y + height / 2 - 300 ))
    [ "${dx#-}" -le 30 ] && [ "${dy#-}" -le 30 ] || fail "$label: window at $x,$y is not centred"
    if [ "$label" = openbox ]; then
        # Fixed size: the window manager may close and minimise it, never resize or maximise it.
        local actions
        actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
        grep -q _NET_WM_ACTION_CLOSE <<<"$actions" && grep -q _NET_WM_ACTION_MINIMIZE <<<"$actions" ||
            fail "$label: the window cannot be closed or minimised: $actions"
        grep -q -E '_NET_WM_ACTION_(MAXIMIZE|RESIZE)' <<<"$actions" && fail "$label: the window can be resized: $actions"
    fi
    screenshot "setup-$label"
    [ -d "$system" ] && fail "$label: the system folder exists before the click"

    # "インストール" is 81 x 33 at (48, 112).
    xdotool mousemove --window "$window" 88 128 click 1
    local box
    box=$(wait_for_setup_window "$window") || fail "$label: no message after the click"
    screenshot "message-$label"
    xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box"
    xdotool key Return
    wait_for_exit 10
    [ "$STATUS" -eq 0 ] || fail "$label: the setup program ended with status $STATUS"
    [ -x "$system/Mironea.scr" ] && [ -x "$system/mironea-say" ] || fail "$label: the programs were not installed"
    [ -s "$system/MironeaData/音声記号列仕様.pdf" ] || fail "$label: the notation document was not installed"
    [ -s "$(user_data)/追加する言葉.txt" ] || fail "$label: the added-words file was not seeded"

    # The installed screensaver runs from the system folder.
    "$system/Mironea.scr" /s 2>"$WORK/stderr" &
    PID=$!
    wait_for_window
    wait_for_scene "installed-$label"
    still_running || fail "$label: the installed screensaver ended"
    kill "$PID" && wait "$PID" 2>/dev/null || true
    PID=""
}

install_with_setup_program bare

start_openbox
install_with_setup_program openbox

echo "ok: the setup program installs on a click, with and without a window manager; the installed screensaver runs"
