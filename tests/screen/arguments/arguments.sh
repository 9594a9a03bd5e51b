# Arguments that name no mode end at once with status 0 and open no window; a bad preview id is an error.
source "$(dirname "$0")/../lib.sh" "$@"

for argument in /s:1 /a /pX x "/s "; do
    set +e
    timeout 5 "$DIST/Mironea.scr" "$argument" 2>"$WORK/stderr"
    status=$?
    set -e
    [ "$status" -eq 0 ] || fail "'$argument' ended with status $status"
    [ -z "$(xdotool search --name '^Mironea$' 2>/dev/null || true)" ] || fail "'$argument' opened a window"
done

set +e
timeout 5 "$DIST/Mironea.scr" /p not-a-window 2>"$WORK/stderr"
status=$?
set -e
[ "$status" -eq 1 ] || fail "a preview id that is not a number ended with status $status"
grep -q "not-a-window" "$WORK/stderr" || fail "the error does not name the bad id"
echo "ok: unknown arguments end quietly, a bad preview id is reported"
