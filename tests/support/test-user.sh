# Checks that refuse root (sway, xscreensaver) run as a user made for the run; this removes it with
# everything it started. pkill only sends the signal, and userdel refuses a user that still has a
# process, so the processes' end is awaited first.
# Usage: source test-user.sh; trap 'remove_test_user "$user"' EXIT
remove_test_user() {
    pkill -KILL -u "$1" 2>/dev/null || true
    for _ in $(seq 100); do
        pgrep -u "$1" >/dev/null || break
        sleep 0.1
    done
    userdel --remove "$1" 2>/dev/null || echo "the test user $1 could not be removed" >&2
}
