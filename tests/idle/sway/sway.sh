# mironea-idle under Debian's sway 1.7 (headless, pixman), which offers org_kde_kwin_idle: the
# compositor's timer starts the command after the wait, typing (wtype) restarts the wait, a window
# holding an idle inhibitor keeps it away.
# Usage: sway.sh DIST_DIR SUPPORT_DIR. sway will not run as root: as root the test makes a user of
# its own for the run. Skipped (77) when sway or wtype is missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
command -v sway >/dev/null && command -v wtype >/dev/null || { echo "sway or wtype is not installed"; exit 77; }
if [ "$(id -u)" -ne 0 ]; then
    exec bash "$here/under-sway.sh" "$@"
fi
user=mironea-idle18a-$$
source "$here/../../support/test-user.sh"
useradd --create-home --shell /bin/bash "$user"
trap 'remove_test_user "$user"' EXIT
runuser -u "$user" -- env -i PATH=/usr/bin:/bin HOME="/home/$user" USER="$user" TMPDIR=/tmp \
    bash "$here/under-sway.sh" "$@"
