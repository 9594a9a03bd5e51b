# Input through mutter's own remote desktop interface, for the GNOME idle test: prints "ready"
# once its session runs; each line on standard input presses and releases Shift, then prints
# "pressed".
import sys

import dbus

bus = dbus.SessionBus()
desktop = dbus.Interface(bus.get_object("org.gnome.Mutter.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop"),
                         "org.gnome.Mutter.RemoteDesktop")
path = desktop.CreateSession()
session = dbus.Interface(bus.get_object("org.gnome.Mutter.RemoteDesktop", path),
                         "org.gnome.Mutter.RemoteDesktop.Session")
session.Start()
print("ready", flush=True)
SHIFT = dbus.UInt32(0xffe1)
for _ in sys.stdin:
    session.NotifyKeyboardKeysym(SHIFT, True)
    session.NotifyKeyboardKeysym(SHIFT, False)
    print("pressed", flush=True)
