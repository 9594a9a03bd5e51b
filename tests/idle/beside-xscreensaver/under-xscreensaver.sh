# The part of the test that runs as the user, on the X server xvfb-run started.
source "$(dirname "$0")/../lib.sh" "$@"
printf 'mode: blank\ntimeout: 0:30:00\nlock: False\nsplash: False\n' >"$HOME/.xscreensaver"
xscreensaver -no-splash >"$WORK/xscreensaver.log" 2>&1 & HELPER_PIDS+=($!)
xscreensaver_answers() { xscreensaver-command -version >/dev/null 2>&1; }
wait_for 30 "xscreensaver" xscreensaver_answers

# It would otherwise go on waiting: the bound only keeps a fault from hanging the test.
status=0
timeout 60 "$DIST/mironea-idle" --verbose --wait 1 --run touch "$WORK/started" 2>"$WORK/idle.log" || status=$?
[ "$status" -eq 0 ] || fail "mironea-idle ended with status $status beside xscreensaver"
grep -q "xscreensaver runs for this display" "$WORK/idle.log" || fail "it did not say why it left"
[ ! -e "$WORK/started" ] || fail "it started a program beside xscreensaver"
echo "ok"
