# Under a window manager, in password mode nothing comes between the screensaver and the screen: a
# window that opens and is activated stays below it, the manager's own keys do nothing, no other
# client gets the keyboard, and keys that another program sends to the window do not count; the
# keyboard's own keys (here through the X test extension) do. Without a password a key still ends it.
source "$(dirname "$0")/../lib.sh" "$@"

# Super+D shows the desktop: every managed window is unmapped.
cat >"$WORK/rc.xml" <<'RC'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <keyboard>
    <keybind key="W-d"><action name="ToggleShowDesktop"/></keybind>
  </keyboard>
</openbox_config>
RC
start_openbox --config-file "$WORK/rc.xml"

XLOGO_PID=""
end_xlogo() { [ -n "$XLOGO_PID" ] && { kill "$XLOGO_PID" && wait "$XLOGO_PID"; } 2>/dev/null || true; XLOGO_PID=""; }
trap 'end_xlogo; cleanup' EXIT

viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
on_top() { [ "$("$TOOLS/xprobe" top)" = "$WID" ]; }
held() { [ "$("$TOOLS/xprobe" grabs | tr '\n' ' ')" = "keyboard held pointer held " ]; }
red_pixels() { check_screen "$1" count 0 0 "$SCREEN_W" "$SCREEN_H" 255 0 0 40; }
# The scene's picture, not the bare (black) root window that an unmapped scene leaves.
shows_scene() {
    local red green blue
    read -r red green blue < <(check "$1" mean 0 0 800 600)
    [ $(( red + green + blue )) -gt 90 ]
}

# wait_until SECONDS WHAT TEST [ARGS]: polls TEST until it succeeds; fails naming WHAT after SECONDS.
wait_until() {
    local deadline=$(( $(date +%s) + $1 )) what=$2
    shift 2
    while [ "$(date +%s)" -lt "$deadline" ]; do
        "$@" && return 0
        sleep 0.1
    done
    fail "$what"
}

# wm_caught_up: returns once the window manager has handled every request and key sent before:
# it answers a change of the number of desktops, which it handles in turn after them.
wm_caught_up() {
    local desktops
    desktops=$(xprop -root _NET_NUMBER_OF_DESKTOPS | awk '{ print $NF }')
    xdotool set_num_desktops $(( desktops + 1 ))
    wait_until 10 "the window manager did not answer" \
        sh -c "xprop -root _NET_NUMBER_OF_DESKTOPS | grep -q '= $(( desktops + 1 ))\$'"
}

# A red window opens and the window manager activates it (raises it and gives it the focus).
open_red_window() {
    xlogo -bg red -fg red -geometry 400x300+200+150 &
    XLOGO_PID=$!
    XLOGO=""
    local deadline=$(( $(date +%s) + 30 ))
    while [ -z "$XLOGO" ] && [ "$(date +%s)" -lt "$deadline" ]; do
        XLOGO=$(xdotool search --onlyvisible --class xlogo 2>/dev/null | head -n 1 || true)
        sleep 0.1
    done
    [ -n "$XLOGO" ] || fail "the red window did not open"
    xdotool windowactivate "$XLOGO" 2>/dev/null || true
    wm_caught_up
}

start_and_wait() {
    start_screensaver
    wait_for_window
    wait_for_scene "$1"
}

# Without a password the window is as unmanaged as with one: it still gets the keys, also after
# another window took the focus.
start_and_wait plain
open_red_window
wait_until 10 "the scene was not raised over the red window" on_top
wait_until 10 "the scene did not take the keyboard focus back" sh -c "[ \"\$(xdotool getwindowfocus)\" = $WID ]"
xdotool key shift
wait_for_exit 5
[ "$STATUS" -eq 0 ] || fail "exit status $STATUS after a key without a password"
end_xlogo

"$TOOLS/setpassword" "$(user_data)" 'Snail-9' || fail "the password could not be registered"

# (1) A window opening 3 s in, activated by the window manager, stays below the scene.
start_and_wait locked
wait_until 10 "password mode does not hold the keyboard and the pointer" held
sleep 3 # the window opens while the screensaver has been running a while, as a reminder would
open_red_window
viewable "$XLOGO" || fail "the red window is not mapped"
wait_until 10 "the scene was not raised over the red window" on_top
screenshot over
[ "$(red_pixels over)" -lt 100 ] || fail "$(red_pixels over) red pixels show over the scene"
shows_scene over || fail "the scene is not on screen with the red window open"
held || fail "the keyboard or the pointer was let go when the red window opened"

# The window manager's key to show the desktop reaches the screensaver, not the manager.
xdotool key super+d
wm_caught_up
viewable "$WID" || fail "Super+D unmapped the scene"
on_top || fail "Super+D put another window over the scene"
screenshot desktop
shows_scene desktop || fail "the scene is gone after Super+D"
still_running || fail "Super+D ended the screensaver"

# Delete (after the "d" that Super+D typed) and the password, typed on the keyboard, end it.
xdotool key Delete type 'Snail-9'
wait_for_exit 5
[ "$STATUS" -eq 0 ] || fail "exit status $STATUS after the password"

# The binding is live: without the screensaver Super+D hides the red window.
xdotool key super+d
wait_until 10 "Super+D does not show the desktop in this test's window manager" sh -c "! xwininfo -id $XLOGO | grep -q IsViewable"
end_xlogo

# (2) Keys sent to the window by another program (XSendEvent) do not count; the keyboard's own do.
# xdotool sends to a window without the focus that way (to the focused one it types through the X
# test extension, as a keyboard would): a window opened over the scene takes the focus first.
start_and_wait sent
wait_until 10 "password mode does not hold the keyboard and the pointer" held
open_red_window
wait_until 10 "the red window did not get the focus" sh -c "[ \"\$(xdotool getwindowfocus)\" != $WID ]"
xdotool key --window "$WID" Delete
xdotool type --window "$WID" 'Snail-9'
"$TOOLS/xprobe" send "$WID" Delete S n a i l minus 9
sleep 1 # nothing may change: give the screensaver a second to act
still_running || fail "the password sent by another program ended the screensaver"
xdotool key Delete type 'Snail-9'
wait_for_exit 5
[ "$STATUS" -eq 0 ] || fail "exit status $STATUS after the password"
end_xlogo

# The same sent keys reach the screensaver and end it without a password: the refusal above is
# password mode's, not keys lost on the way.
rm -f "$(user_data)/Settei.ini"
start_and_wait sent-plain
"$TOOLS/xprobe" send "$WID" a
wait_for_exit 5
[ "$STATUS" -eq 0 ] || fail "exit status $STATUS after a sent key without a password"
echo "ok: in password mode a window opening stays below the scene, Super+D does nothing, input is held, sent keys are refused and the keyboard's password ends it"
