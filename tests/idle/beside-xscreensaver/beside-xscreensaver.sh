# With the real xscreensaver running for the user's display, mironea-idle leaves the screen to it
# and says so; nothing is started. Debian's xscreensaver refuses to run as root: as root the test
# makes a user of its own for the run. Skipped (77) when xscreensaver is not installed.
# Usage: beside-xscreensaver.sh DIST_DIR SUPPORT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
command -v xscreensaver >/dev/null && command -v xscreensaver-command >/dev/null || {
    echo "xscreensaver is not installed"
    exit 77
}
if [ "$(id -u)" -ne 0 ]; then
    exec xvfb-run -a -s "-screen 0 640x480x24" bash "$here/under-xscreensaver.sh" "$@"
fi
user=mironea-idle18a-xss-$$
source "$here/../../support/test-user.sh"
useradd --create-home --shell /bin/bash "$user"
trap 'remove_test_user "$user"' EXIT
runuser -u "$user" -- env -i PATH=/usr/bin:/bin HOME="/home/$user" USER="$user" \
    xvfb-run -a -s "-screen 0 640x480x24" bash "$here/under-xscreensaver.sh" "$@"
