# Helpers for the tests that run mironea-idle: a private runtime folder, home and session bus, and
# a marker command to --run that records each start.
# Usage: source lib.sh DIST_DIR SUPPORT_DIR (where the stand-ins of support/ were built)
set -euo pipefail

DIST=$1
SUPPORT=$2
SCRIPTS=$(cd "$(dirname "${BASH_SOURCE[0]}")/support" && pwd)
WORK=$(mktemp -d)
chmod 755 "$WORK"
export HOME=$WORK/home XDG_RUNTIME_DIR=$WORK/runtime
mkdir -p "$HOME/Documents" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
IDLE_PID=""
BUS_PID=""
HELPER_PIDS=()

cleanup() {
    for pid in "${HELPER_PIDS[@]}" $IDLE_PID $BUS_PID; do
        { kill "$pid" && wait "$pid"; } 2>/dev/null || true
    done
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -f "$WORK/idle.log" ] && sed 's/^/  mironea-idle: /' "$WORK/idle.log" >&2
    exit 1
}

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# A session bus of our own; sets DBUS_SESSION_BUS_ADDRESS.
start_bus() {
    dbus-daemon --session --nofork --print-address=3 --address="unix:path=$XDG_RUNTIME_DIR/bus" \
        3>"$WORK/bus-address" 2>/dev/null &
    BUS_PID=$!
    wait_for 10 "the session bus" test -s "$WORK/bus-address"
    DBUS_SESSION_BUS_ADDRESS=$(head -1 "$WORK/bus-address")
    export DBUS_SESSION_BUS_ADDRESS
}

# wait_for SECONDS WHAT COMMAND...: polls COMMAND until it succeeds; fails after SECONDS.
wait_for() {
    local seconds=$1 what=$2
    local limit=$(( $(now_ms) + seconds * 1000 ))
    shift 2
    until "$@"; do
        [ "$(now_ms)" -lt "$limit" ] || fail "no $what within $seconds s"
        sleep 0.1
    done
}

# starts: how many times the marker command has run.
starts() { [ -f "$WORK/starts" ] && wc -l <"$WORK/starts" || echo 0; }
started_at_least() { [ "$(starts)" -ge "$1" ]; }

# start_idle ARGS...: mironea-idle --verbose ARGS --run (the marker), which records the time of each
# start and then runs for RUN_SECONDS (default 0.5).
start_idle() {
    "$DIST/mironea-idle" --verbose "$@" --run sh -c \
        "echo \$(( \$(date +%s%N) / 1000000 )) >>'$WORK/starts'; sleep ${RUN_SECONDS:-0.5}" \
        2>"$WORK/idle.log" &
    IDLE_PID=$!
    wait_for 30 "waiting line from mironea-idle" grep -q "waiting" "$WORK/idle.log"
}
stop_idle() {
    [ -n "$IDLE_PID" ] && { kill "$IDLE_PID" && wait "$IDLE_PID"; } 2>/dev/null || true
    IDLE_PID=""
    rm -f "$WORK/starts"
}

# stays_away SECONDS: no start happens within that time (the wait is kept shorter than it).
stays_away() {
    local until=$(( $(now_ms) + $1 * 1000 ))
    while [ "$(now_ms)" -lt "$until" ]; do
        [ "$(starts)" -eq 0 ] || fail "started while it should not: $(cat "$WORK/starts")"
        sleep 0.2
    done
}

first_start() { head -1 "$WORK/starts"; }

# start_helper NAME COMMAND...: runs a helper that reads lines from $WORK/NAME.in and writes to
# $WORK/NAME.out; `tell NAME LINE` sends it a line, `answered NAME TEXT` tells whether it wrote TEXT.
start_helper() {
    local name=$1
    shift
    mkfifo "$WORK/$name.in"
    "$@" <"$WORK/$name.in" >"$WORK/$name.out" 2>&1 &
    HELPER_PIDS+=($!)
    eval "exec {${name}_fd}>\"\$WORK/\$name.in\""
}
tell() { local fd=${1}_fd; echo "$2" >&"${!fd}"; }
answered() { grep -qx "$2" "$WORK/$1.out"; }
