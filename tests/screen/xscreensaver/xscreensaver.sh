# Mironea.scr under a real xscreensaver, configured with the one program "Mironea.scr --root":
# activating the screensaver runs the scene over the whole screen, unblanking ends it.
# Usage: xscreensaver.sh DIST_DIR TOOLS_DIR. As root it runs the check as a user made for the run.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
command -v xscreensaver >/dev/null && command -v xscreensaver-command >/dev/null || {
    echo "xscreensaver is not installed"
    exit 77
}

if [ "$(id -u)" -ne 0 ]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$here/under-xscreensaver.sh" "$1" "$2"
fi

user=mironea-xss-$$
source "$here/../../support/test-user.sh"
useradd --create-home --shell /bin/bash "$user"
# Everything the user started goes with it.
trap 'remove_test_user "$user"' EXIT
runuser -u "$user" -- env -i PATH=/usr/bin:/bin HOME="/home/$user" USER="$user" \
    xvfb-run -a -s "-screen 0 1024x768x24" bash "$here/under-xscreensaver.sh" "$1" "$2"
