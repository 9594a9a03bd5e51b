# The scene natively on sway (headless, two outputs and a third added during the run): the layer
# shell overlay covers every output, the scene on the first one at its pixel size (at scale 1 and
# 2, and after a change from 1 to 2 during the run), keys and pointer end it (a point on another
# output placed where that output sits), in password mode only Delete and the password; the desktop
# stays awake while it is shown unless the idle program started it.
# Usage: sway.sh DIST_DIR TOOLS_DIR. sway refuses to run as root: as root the check runs as a user
# made for the run. Skipped (77) without sway, swayidle, grim or wtype.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for tool in sway swaymsg swaybg swayidle grim wtype; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done

if [ "$(id -u)" -ne 0 ]; then
    exec bash "$here/under-sway.sh" "$1" "$2"
fi

user=mironea-19a-sway-$$
source "$here/../../support/test-user.sh"
useradd --create-home --shell /bin/bash "$user"
# Everything the user started goes with it.
trap 'remove_test_user "$user"' EXIT
runuser -u "$user" -- env -i PATH=/usr/bin:/bin HOME="/home/$user" USER="$user" \
    bash "$here/under-sway.sh" "$1" "$2"
