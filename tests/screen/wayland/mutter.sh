# The scene natively on mutter (headless, one virtual monitor, its own session bus): without the
# layer shell a full-screen xdg toplevel covers the monitor, and a key ends it. mutter offers no
# screenshot tool of its own: the cover is read from the size mutter gives the toplevel, which the
# screensaver logs (MIRONEA_LOG_WAYLAND=1). Keys come through mutter's remote desktop D-Bus API.
# Usage: mutter.sh DIST_DIR TOOLS_DIR. Skipped (77) without mutter, dbus-run-session or python3-dbus.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
command -v mutter >/dev/null && command -v dbus-run-session >/dev/null || { echo "mutter is not installed"; exit 77; }
/usr/bin/python3 -c 'import dbus' 2>/dev/null || { echo "python3-dbus is not installed"; exit 77; }
exec dbus-run-session -- bash "$here/under-mutter.sh" "$1" "$2"
