# The test compositor and the screensaver run against it, for the tests beside this file.
#   source compositor-lib.sh DIST_DIR TOOLS_DIR COMPOSITOR
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../scene-lib.sh"

DIST=$1
TOOLS=$2
COMPOSITOR=$3
WORK=$(mktemp -d)
export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/home/.config XDG_RUNTIME_DIR=$WORK/runtime
mkdir -p "$HOME/Documents" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export SDL_AUDIODRIVER=dummy
unset MIRONEA_DISPLAY MIRONEA_WINDOW WAYLAND_DISPLAY
PID=""
COMPOSITOR_PID=""
LOG=""

cleanup() {
    [ -n "$PID" ] && { kill -9 "$PID" && wait "$PID"; } 2>/dev/null || true
    stop_compositor
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -n "$LOG" ] && sed 's/^/  compositor: /' "$LOG" | tail -n 40 >&2
    [ -f "$WORK/stderr" ] && sed 's/^/  screensaver: /' "$WORK/stderr" >&2
    exit 1
}

# has LINE: the compositor logged a line matching LINE (a whole-line regular expression).
has() { grep -qx -- "$1" "$LOG"; }
count() { grep -cx -- "$1" "$LOG" || true; }
line_of() { grep -nx -m 1 -- "$1" "$LOG" | cut -d: -f1; }

# wait_for LINE [SECONDS]: a loaded machine may be slow; only a line that never comes is a fault.
wait_for() {
    for _ in $(seq $(( ${2:-60} * 10 ))); do
        has "$1" && return 0
        sleep 0.1
    done
    fail "the compositor never logged \"$1\""
}

# start_compositor ARGUMENTS: its commands come through a pipe the test holds open on descriptor 3.
start_compositor() {
    LOG=$WORK/compositor-$RANDOM.log
    rm -f "$WORK/commands"
    mkfifo "$WORK/commands"
    "$COMPOSITOR" "$@" <"$WORK/commands" >"$LOG" &
    COMPOSITOR_PID=$!
    exec 3>"$WORK/commands"
    wait_for 'ready .*'
    WAYLAND_DISPLAY=$(sed -n 's/^ready //p' "$LOG")
    export WAYLAND_DISPLAY
}

# The end of its commands ends it.
stop_compositor() {
    [ -z "$COMPOSITOR_PID" ] && return 0
    exec 3>&-
    wait "$COMPOSITOR_PID" 2>/dev/null || true
    COMPOSITOR_PID=""
}

send() {
    echo "$*" >&3
    wait_for "sent: $*"
}

# On Wayland nothing may reach the X server.
start_screensaver() {
    env -u DISPLAY "$DIST/Mironea.scr" /s 2>"$WORK/stderr" &
    PID=$!
}

# wait_for_frames PATTERN N: N more frames matching PATTERN than logged now. The scene keeps
# changing (the snail walks), so frames keep coming; the client has read every key sent before the
# frame callbacks these frames answer.
wait_for_frames() {
    local target=$(( $(count "$1") + $2 ))
    for _ in $(seq 600); do
        [ "$(count "$1")" -ge "$target" ] && return 0
        sleep 0.1
    done
    fail "fewer than $2 new frames matching \"$1\""
}

no_errors() {
    ! grep -q '^error:' "$LOG" || fail "protocol faults: $(grep '^error:' "$LOG" | tr '\n' ' ')"
}
