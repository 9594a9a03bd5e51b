# Steady CPU of the screensaver plus its display server at 1920 × 1080: natively on sway (headless,
# pixman) against the same on Xvfb, in one run; then the time to the first frame on sway. Each display
# server is also measured alone first, with nothing to show: what is left is what the scene adds.
# Usage: wayland.sh DIST_DIR [SECONDS]. sway refuses root: as root its half runs as a user made
# for the run.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dist=$1 seconds=${2:-20}

if [ "${3:-}" != sway-half ]; then
    source "$here/xserver.sh"
    home=$(mktemp -d)
    trap 'stop_xserver; rm -rf "$home"' EXIT
    start_xserver 1920x1080
    read -r x11_alone < <(cpu_each "$seconds" "$XVFB_PID")
    HOME=$home SDL_AUDIODRIVER=none "$dist/Mironea.scr" /s 2>/dev/null &
    mironea=$!
    wait_for_mironea_window
    # The loading is over before the steady state is measured.
    sleep 2
    read -r x11_mironea x11_server < <(cpu_each "$seconds" "$mironea" "$XVFB_PID")
    stop_process "$mironea"
    stop_xserver

    if [ "$(id -u)" -eq 0 ]; then
        user=mironea-19a-bench-$$
        source "$here/../../tests/support/test-user.sh"
        useradd --create-home --shell /bin/bash "$user"
        trap 'remove_test_user "$user"; rm -rf "$home"' EXIT
        sway_out=$(runuser -u "$user" -- env -i PATH=/usr/bin:/bin HOME="/home/$user" bash "$0" "$dist" "$seconds" sway-half)
    else
        sway_out=$(bash "$0" "$dist" "$seconds" sway-half)
    fi
    read -r sway_alone sway_mironea sway_server first_frame <<<"$sway_out"
    awk -v xm="$x11_mironea" -v xs="$x11_server" -v xa="$x11_alone" -v wm="$sway_mironea" -v ws="$sway_server" \
        -v wa="$sway_alone" -v load="$(cut -d' ' -f1-3 /proc/loadavg)" 'BEGIN {
        x = xm + xs; w = wm + ws
        printf "steady CPU at 1920x1080 over '"$seconds"' s: Wayland %.2f %% (Mironea %.2f + sway %.2f), X11 %.2f %% (Mironea %.2f + Xvfb %.2f), ratio %.2f (load %s)\n",
            w, wm, ws, x, xm, xs, (x > 0 ? w / x : 0), load
        printf "the display servers alone: sway %.2f %%, Xvfb %.2f %%; what the scene adds: Wayland %.2f %%, X11 %.2f %%, ratio %.2f\n",
            wa, xa, w - wa, x - xa, (x - xa > 0 ? (w - wa) / (x - xa) : 0) }'
    echo "first frame on sway headless at 1920x1080: $first_frame"
    exit 0
fi

# The sway half: prints "sway-alone-CPU% Mironea-CPU% sway-CPU% first-frame-summary".
source "$here/xserver.sh"
work=$(mktemp -d)
export HOME=$work XDG_RUNTIME_DIR=$work/runtime WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY
printf 'output HEADLESS-1 resolution 1920x1080 position 0 0\n' >"$work/sway.conf"
sway -c "$work/sway.conf" >/dev/null 2>&1 &
sway=$!
trap 'stop_process "$sway"; rm -rf "$work"' EXIT
for _ in $(seq 600); do
    socket=$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -type s -name 'wayland-*' -printf '%f\n' | head -n 1)
    [ -n "$socket" ] && break
    sleep 0.1
done
export WAYLAND_DISPLAY=$socket
# sway's start is over before it is measured alone.
sleep 2
alone=$(cpu_each "$seconds" "$sway")

MIRONEA_LOG_WAYLAND=1 SDL_AUDIODRIVER=none "$dist/Mironea.scr" /s 2>"$work/stderr" &
mironea=$!
for _ in $(seq 600); do grep -q 'covered by' "$work/stderr" && break; sleep 0.1; done
# As on X11: the loading is over before the steady state is measured.
sleep 2
cpu=$(cpu_each "$seconds" "$mironea" "$sway")
stop_process "$mironea"

first=$(for _ in $(seq 15); do
    start=$(date +%s%N)
    MIRONEA_EXIT_AFTER_FIRST_FRAME=1 SDL_AUDIODRIVER=none "$dist/Mironea.scr" /s 2>/dev/null
    echo $(( ($(date +%s%N) - start) / 1000000 ))
done | sort -n | awk '{ t[NR] = $1 } END { printf "median %d ms, min %d ms, max %d ms", t[int((NR + 1) / 2)], t[1], t[NR] }')
echo "$alone $cpu $first"
