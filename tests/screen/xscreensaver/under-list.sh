# The part of the `--xscreensaver` test that runs as the user, on the X server xvfb-run started.
source "$(dirname "$0")/../lib.sh" "$1" "$2"
FIXTURE=$3
CONFIG=$HOME/.xscreensaver
BACKUP=$HOME/.xscreensaver.before-mironea
XSS_PID=""
trap '[ -n "$XSS_PID" ] && kill "$XSS_PID" 2>/dev/null; cleanup' EXIT

running() { pgrep -u "$(id -u)" -f "Mironea.scr --root" >/dev/null; }

# Lines other than the two values and Mironea's own entry.
others() { grep -v -e '^mode:' -e '^selected:' -e 'Mironea.scr --root' "$1" || true; }

add_to_list() {
    "$DIST/mironea-idle" --xscreensaver >"$WORK/out" 2>&1 || fail "mironea-idle --xscreensaver failed: $(cat "$WORK/out")"
    cp "$CONFIG" "$WORK/after-first"
    "$DIST/mironea-idle" --xscreensaver >"$WORK/out" 2>&1 || fail "the second run failed: $(cat "$WORK/out")"
    cmp -s "$CONFIG" "$WORK/after-first" || fail "the second run changed the file: $(diff "$WORK/after-first" "$CONFIG")"
    [ "$(grep -c 'Mironea.scr --root' "$CONFIG")" = 1 ] || fail "Mironea is not listed exactly once: $(grep -n Mironea "$CONFIG")"
    grep -q '^mode:[[:space:]]*one$' "$CONFIG" || fail "not in the one-screensaver mode"
}

# activate: xscreensaver, started on the file as it now is, runs Mironea.scr and shows the scene.
activate() {
    xscreensaver -no-splash >"$WORK/xscreensaver.log" 2>&1 &
    XSS_PID=$!
    for _ in $(seq 300); do xscreensaver-command -version >/dev/null 2>&1 && break; sleep 0.1; done
    xscreensaver-command -version >/dev/null 2>&1 || fail "xscreensaver did not start: $(cat "$WORK/xscreensaver.log")"
    xscreensaver-command -activate >/dev/null
    for _ in $(seq 300); do running && break; sleep 0.1; done
    running || fail "xscreensaver did not start Mironea.scr ($1): $(cat "$WORK/xscreensaver.log")"
    wait_for_scene blanked
    xscreensaver-command -exit >/dev/null 2>&1 || true
    wait "$XSS_PID" 2>/dev/null || true
    XSS_PID=""
    for _ in $(seq 300); do running || break; sleep 0.1; done
    ! running || fail "Mironea.scr outlived xscreensaver"
    echo "ok: $1: listed once, selected, and xscreensaver ran the scene"
}

# No file: one is made that names Mironea alone; nothing to back up.
rm -f "$CONFIG" "$BACKUP"
add_to_list
grep -q '^selected:[[:space:]]*0$' "$CONFIG" || fail "Mironea is not selected in the new file"
[ ! -e "$BACKUP" ] || fail "a backup of a file that was not there"
activate "no ~/.xscreensaver"

# The file xscreensaver-settings wrote: one line added, two values changed, the rest as it was.
rm -f "$CONFIG" "$BACKUP"
cp "$FIXTURE" "$CONFIG"
add_to_list
cmp -s "$BACKUP" "$FIXTURE" || fail "the backup is not the file as it was"
diff <(others "$FIXTURE") <(others "$CONFIG") >/dev/null || fail "other lines changed: $(diff <(others "$FIXTURE") <(others "$CONFIG"))"
[ $(( $(wc -l <"$CONFIG") - $(wc -l <"$FIXTURE") )) = 1 ] || fail "more than one line was added"
grep -q '^selected:[[:space:]]*0$' "$CONFIG" || fail "Mironea is not selected"
activate "a file of xscreensaver-settings"

# Mironea added by hand (disabled) at the end, after disabled entries: it is enabled and selected
# where it stands; xscreensaver counts the entries the same way.
rm -f "$CONFIG" "$BACKUP"
sed "s|^\\(- GL: \t*squirtorus --root.*\\)\$|\\1\\n-\t\t\t\t\"Mironea\" $DIST/Mironea.scr --root \\\\n\\\\|" "$FIXTURE" >"$WORK/by-hand"
[ "$(grep -c 'Mironea.scr --root' "$WORK/by-hand")" = 1 ] || fail "the test could not add Mironea by hand"
cp "$WORK/by-hand" "$CONFIG"
add_to_list
index=$(sed -n 's/^selected:[[:space:]]*//p' "$CONFIG")
[ "$index" -gt 100 ] || fail "Mironea, the last entry, is selected as entry $index"
activate "Mironea added by hand as the last entry, disabled"
