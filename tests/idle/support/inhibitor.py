# Inhibits the screensaver through org.freedesktop.ScreenSaver as a video player does, printing the
# cookie, and holds the inhibition until it is ended; with "release", a line on standard input
# makes it call UnInhibit (printing "released") and go on running.
import signal
import sys

import dbus

bus = dbus.SessionBus()
service = dbus.Interface(bus.get_object("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver"),
                         "org.freedesktop.ScreenSaver")
cookie = service.Inhibit("idle-test", "a video plays")
print(int(cookie), flush=True)
if sys.argv[1:] == ["release"]:
    sys.stdin.readline()
    service.UnInhibit(cookie)
    print("released", flush=True)
signal.pause()
