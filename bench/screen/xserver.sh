# Helpers for the screen benchmarks: an Xvfb of a given size, CPU time and memory of processes.
# Usage: source xserver.sh; start_xserver WIDTHxHEIGHT; ...; stop_xserver
XVFB_PID=""

start_xserver() {
    local fd_file
    fd_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$fd_file" 2>/dev/null &
    XVFB_PID=$!
    for _ in $(seq 100); do
        [ -s "$fd_file" ] && break
        sleep 0.1
    done
    export DISPLAY=:$(head -n 1 "$fd_file")
    rm -f "$fd_file"
}

stop_xserver() {
    [ -n "$XVFB_PID" ] && { kill "$XVFB_PID" && wait "$XVFB_PID"; } 2>/dev/null || true
    XVFB_PID=""
}

# CPU time (user + system) of a process and all its threads, in clock ticks.
cpu_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }

# cpu_percent SECONDS PID...: the share of one core that the processes used together over SECONDS.
cpu_percent() {
    local seconds=$1 before=0 after=0 pid
    shift
    for pid in "$@"; do before=$(( before + $(cpu_ticks "$pid") )); done
    sleep "$seconds"
    for pid in "$@"; do after=$(( after + $(cpu_ticks "$pid") )); done
    awk -v t=$(( after - before )) -v hz="$(getconf CLK_TCK)" -v s="$seconds" 'BEGIN { printf "%.1f", 100 * t / hz / s }'
}

# cpu_each SECONDS PID...: the share of one core each process used over the same SECONDS, in per
# cent with two decimals (one tick in a minute is 0.02 %: one decimal would round away ticks).
cpu_each() {
    local seconds=$1 pid before=()
    shift
    for pid in "$@"; do before+=("$(cpu_ticks "$pid")"); done
    sleep "$seconds"
    local i=0
    for pid in "$@"; do
        awk -v t=$(( $(cpu_ticks "$pid") - before[i] )) -v hz="$(getconf CLK_TCK)" -v s="$seconds" \
            'BEGIN { printf "%.2f ", 100 * t / hz / s }'
        i=$(( i + 1 ))
    done
    echo
}

# The process's resident memory now and at its peak, in MB.
rss_mb() { awk '/^VmRSS|^VmHWM/ { printf "%s %.1f MB  ", $1, $2 / 1024 }' "/proc/$1/status"; }

# Waits (up to 20 s) for a visible window named Mironea.
wait_for_mironea_window() {
    for _ in $(seq 200); do
        xdotool search --onlyvisible --name '^Mironea$' >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "no Mironea window appeared" >&2
    return 1
}

stop_process() { { kill "$1" && wait "$1"; } 2>/dev/null || true; }
