# `mironea-idle --xscreensaver` under a real xscreensaver: on no ~/.xscreensaver, on one written by
# xscreensaver-settings and on one where Mironea was added by hand after disabled entries, Mironea is
# added once and selected, every other line stays, the old file stays beside it, and activating
# xscreensaver runs Mironea.scr. Usage: list.sh DIST_DIR TOOLS_DIR. As root it runs the check as a
# user made for the run. Skipped (77) when xscreensaver is not installed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
command -v xscreensaver >/dev/null && command -v xscreensaver-command >/dev/null || {
    echo "xscreensaver is not installed"
    exit 77
}
[ -x "$1/mironea-idle" ] || { echo "FAIL: no $1/mironea-idle" >&2; exit 1; }
fixture=$here/../../idle/xscreensaver/written-by-xscreensaver-settings

if [ "$(id -u)" -ne 0 ]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$here/under-list.sh" "$1" "$2" "$fixture"
fi

user=mironea-18b-xss-$$
source "$here/../../support/test-user.sh"
useradd --create-home --shell /bin/bash "$user"
# Everything the user started goes with it.
trap 'remove_test_user "$user"' EXIT
runuser -u "$user" -- env -i PATH=/usr/bin:/bin HOME="/home/$user" USER="$user" \
    xvfb-run -a -s "-screen 0 1024x768x24" bash "$here/under-list.sh" "$1" "$2" "$fixture"
