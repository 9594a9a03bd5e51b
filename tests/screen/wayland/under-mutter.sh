# The checks of mutter.sh, on the private session bus it started.
source "$(dirname "$0")/wayland-lib.sh" "$@"
here=$(cd "$(dirname "$0")" && pwd)

mutter --headless --wayland --no-x11 --virtual-monitor 1024x768 >"$WORK/compositor.log" 2>&1 &
COMPOSITOR_PID=$!
wait_for_wayland_socket

# mutter's remote desktop keyboard joins the seat before the screensaver starts (a keyboard that
# joined with the key itself would see only its release).
mkfifo "$WORK/keys.in"
/usr/bin/python3 "$here/mutter-keys.py" <"$WORK/keys.in" >"$WORK/keys.out" 2>&1 &
HELPER_PIDS+=($!)
exec 4>"$WORK/keys.in"
for _ in $(seq 300); do grep -q ready "$WORK/keys.out" && break; sleep 0.1; done
grep -q ready "$WORK/keys.out" || fail "mutter's remote desktop session did not start: $(cat "$WORK/keys.out")"

covered() { grep -q 'covered by a full-screen toplevel of 1024x768' "$WORK/stderr"; }
start_screensaver
for _ in $(seq 600); do covered && break; still_running || break; sleep 0.1; done
covered || fail "no full-screen toplevel of 1024x768 covered mutter's monitor"
grep -q 'trying X11' "$WORK/stderr" && fail "the screensaver fell back to X11"
grep -q 'layer-shell' "$WORK/stderr" && fail "mutter offered a layer shell: this test no longer tests the toplevel path"

wait_for_keyboard

# The key a (keysym 0x61), pressed and released.
echo 61 >&4
expect_ended "the key a"
grep -q 'ended by key' "$WORK/stderr" || fail "the screensaver ended, but not by the key: $(cat "$WORK/stderr")"
echo "ok: mutter headless: a full-screen toplevel covers the 1024x768 monitor, a key ends it"
