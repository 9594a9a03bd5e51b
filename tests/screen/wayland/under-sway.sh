# The checks of sway.sh, as a user that may run sway.
source "$(dirname "$0")/wayland-lib.sh" "$@"

export WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1
# A blue wallpaper: an output left uncovered shows it, a covered one is black.
cat >"$WORK/sway.conf" <<'CONF'
output HEADLESS-1 resolution 1920x1080 position 0 0
output HEADLESS-2 resolution 1024x768 position 1920 0
output HEADLESS-3 resolution 800x600 position 2944 0
output * bg #336699 solid_color
CONF
sway -c "$WORK/sway.conf" >"$WORK/compositor.log" 2>&1 &
COMPOSITOR_PID=$!
wait_for_wayland_socket
export SWAYSOCK
SWAYSOCK=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -type s -name 'sway-ipc.*' | head -n 1)
swaymsg create_output >/dev/null

# A headless sway has no input devices. A wtype that only waits keeps a keyboard on the seat, so
# that the screensaver has its wl_keyboard before each later wtype types (a wtype alone brings its
# keyboard and takes it away with its keys); the test's tool gives a pointer that sway's cursor
# commands move.
wtype -s 3600000 &
HELPER_PIDS+=($!)
for _ in $(seq 600); do swaymsg -t get_inputs | grep -q '"type": "keyboard"' && break; sleep 0.1; done
swaymsg -t get_inputs | grep -q '"type": "keyboard"' || fail "wtype's keyboard did not appear"
mkfifo "$WORK/pointer.in"
"$TOOLS/virtualpointer" <"$WORK/pointer.in" >"$WORK/pointer.out" 2>&1 &
HELPER_PIDS+=($!)
exec 4>"$WORK/pointer.in"
for _ in $(seq 600); do grep -q ready "$WORK/pointer.out" && break; sleep 0.1; done
grep -q ready "$WORK/pointer.out" || fail "no virtual pointer: $(cat "$WORK/pointer.out")"
pointer_to() { swaymsg seat seat0 cursor set "$1" "$2" >/dev/null; }

SCENE_OUTPUT=HEADLESS-1
shoot_output() { grim -o "$1" "$2" 2>/dev/null; }
scene_area 0 0 1920 1080

# Shown only once both outputs are there and painted: the wallpaper first.
wallpaper_on() { shoot_output "$1" "$WORK/wallpaper-$1.png" && [ "$(lit_pixels "$WORK/wallpaper-$1.png")" -gt 0 ]; }
for _ in $(seq 600); do wallpaper_on HEADLESS-2 && break; sleep 0.1; done
wallpaper_on HEADLESS-2 || fail "the second output never showed its wallpaper"

# Every collected character is a known one (as in the X11 fit test).
mkdir -p "$(user_data)"
{
    for line in $(seq 17); do echo "header line $line"; done
    for n in $(seq 40); do printf '湯%s\nゆゆゆゆゆ\nゆ'"'"'ゆゆゆゆ\n' "$n"; done
} >"$(user_data)/追加する言葉.txt"
printf '[TuikaYusen]\nValue=1\n' >"$(user_data)/Settei.ini"

# --- The scene on the first output, the second black, text at the output's own pixel size.
# The pointer rests at the first output's centre: where it is when the scene appears is where the
# mouse rests for the exit rules.
pointer_to 960 540
start_screensaver
wait_for_scene board
grep -q 'trying X11' "$WORK/stderr" && fail "the screensaver fell back to X11"
shoot_output HEADLESS-2 "$WORK/second.png"
[ "$(lit_pixels "$WORK/second.png")" -eq 0 ] || fail "the second output is not black"
bars=$(( $(check_screen board bright 0 0 "$FIT_X" 1080 1) + $(check_screen board bright $(( FIT_X + FIT_W )) 0 "$FIT_X" 1080 1) ))
[ "$bars" -eq 0 ] || fail "$bars lit pixels in the black bars"

wait_for_screen 30 line landed || fail "no character reached the collected line"
check_collected_glyph line

# --- An output added during the run is covered: black, and the pointer moving onto it is seen.
swaymsg create_output >/dev/null
covered() { shoot_output HEADLESS-3 "$WORK/third.png" && [ "$(lit_pixels "$WORK/third.png")" -eq 0 ]; }
for _ in $(seq 300); do covered && break; sleep 0.1; done
covered || fail "the output added during the run is not black"
# A move within 10 scene pixels does not count.
pointer_to 965 540
expect_running "a pointer move of 5 pixels"
pointer_to 3344 300
expect_ended "the pointer moving onto the output added during the run"

# --- A key ends it.
start_screensaver
wait_for_scene keys
wait_for_keyboard
wtype a
expect_ended "the key a"

# --- While the scene is shown the desktop does not go idle: an idle daemon's one-second timeout,
# started once the scene is there, stays quiet; once the scene has ended it fires; started by the
# idle program, the scene lets it fire.
idle_reached() { [ -e "$WORK/idle" ]; }
wait_for_idle() { for _ in $(seq 100); do idle_reached && return 0; sleep 0.1; done; return 1; }
start_idle_daemon() {
    rm -f "$WORK/idle"
    swayidle -w timeout 1 "touch '$WORK/idle'" >/dev/null 2>&1 &
    IDLE_DAEMON=$!
    HELPER_PIDS+=("$IDLE_DAEMON")
}
start_screensaver
wait_for_scene awake
start_idle_daemon
sleep 3 # the timeout's second, and two more: the desktop must stay awake all that time
idle_reached && fail "the desktop went idle while the scene was shown"
wait_for_keyboard
wtype a
expect_ended "the key a"
wait_for_idle || fail "the desktop did not go idle after the scene ended"
{ kill "$IDLE_DAEMON" && wait "$IDLE_DAEMON"; } 2>/dev/null || true
MIRONEA_IDLE_START=1 start_screensaver
wait_for_scene idle-started
start_idle_daemon
wait_for_idle || fail "started by the idle program, the scene still kept the desktop awake"
wait_for_keyboard
wtype a
expect_ended "the key a (started by the idle program)"
{ kill "$IDLE_DAEMON" && wait "$IDLE_DAEMON"; } 2>/dev/null || true

# --- A pointer move on the scene's output ends it: 36 output pixels are 20 scene pixels.
pointer_to 960 540
start_screensaver
wait_for_scene mouse
pointer_to 996 540
expect_ended "a pointer move"

# --- A point on the second output is placed where that output sits, right of the first: the
# pointer resting at the first output's centre and then put at the same place of the second has
# moved 1920 pixels (wl_output gives every output 0,0 on sway; xdg-output gives the real place).
pointer_to 960 540
start_screensaver
wait_for_scene beside
pointer_to $(( 1920 + 960 )) 540
expect_ended "the pointer put at the same place of the second output"

# --- Password mode: only Delete and the password end it.
"$TOOLS/setpassword" "$(user_data)" 'Snail-9' || fail "the password could not be registered"
start_screensaver
wait_for_scene password
wait_for_keyboard
pointer_to 500 500
pointer_to 900 100
wtype a -k Escape -k Return 'Snail-9'
expect_running "input in password mode"
wtype -k Delete 'xSnail-9'
expect_running "Delete and a wrong password"
wtype -k Delete 'Snail-9'
expect_ended "Delete and the password"

# Without the password again.
printf '[TuikaYusen]\nValue=1\n' >"$(user_data)/Settei.ini"

# --- The first output's scale going from 1 to 2 during the run: the overlay is configured again at
# 960 × 540 and drawn at 1920 × 1080 pixels, the whole board at once, its text as crisp as before.
# The pointer, resting away from the output's corner, is told again at the same place, which now
# lies elsewhere in the scene: the mouse did not move, and the scene goes on.
pointer_to 900 100
start_screensaver
wait_for_scene before-change
swaymsg output HEADLESS-1 scale 2 >/dev/null
for _ in $(seq 600); do grep -q 'of 960x540 (1920x1080 pixels)' "$WORK/stderr" && break; still_running || break; sleep 0.1; done
grep -q 'of 960x540 (1920x1080 pixels)' "$WORK/stderr" || fail "the first output was not covered again at scale 2"
wait_for_scene after-change
wait_for_screen 30 line-changed landed || fail "no character reached the collected line after the change"
check_collected_glyph line-changed "after the change to scale 2"
still_running || fail "the scene ended after the change to scale 2: $(tail -n 1 "$WORK/stderr")"
wait_for_keyboard
wtype a
expect_ended "the key a after the change to scale 2"

# --- At output scale 2 the scene is still drawn at the output's 1920 × 1080 pixels, not at 960 × 540
# stretched: the glyphs match the direct drawing as closely as at scale 1.
swaymsg output HEADLESS-1 scale 2 >/dev/null
start_screensaver
wait_for_scene scale-2
grep -q 'of 960x540 (1920x1080 pixels)' "$WORK/stderr" || fail "the first output was not covered at scale 2: $(cat "$WORK/stderr")"
wait_for_screen 30 line-scale-2 landed || fail "no character reached the collected line at scale 2"
check_collected_glyph line-scale-2 "at scale 2"

echo "ok: sway headless: scene on HEADLESS-1 at 1920x1080 (scale 1, 2 and changed to 2 during the run), the others black, keys, pointer, password, the desktop kept awake"
