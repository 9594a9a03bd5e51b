# Types keys into mutter through its remote desktop D-Bus API. The session (and the keyboard it
# puts on the seat) lasts while this runs: it starts one, prints "ready", then presses and releases
# the X keysyms (hex) of each line read, printing "sent" after each line, until its input closes.
import sys

import dbus

bus = dbus.SessionBus()
service = "org.gnome.Mutter.RemoteDesktop"
desktop = bus.get_object(service, "/org/gnome/Mutter/RemoteDesktop")
path = desktop.CreateSession(dbus_interface=service)
session = dbus.Interface(bus.get_object(service, path), service + ".Session")
session.Start()
# mutter puts the session's keyboard on the seat with its first key: a Shift tapped now, before
# the screensaver starts, so that its seat has a keyboard from the beginning.
session.NotifyKeyboardKeysym(dbus.UInt32(0xFFE1), True)
session.NotifyKeyboardKeysym(dbus.UInt32(0xFFE1), False)
print("ready", flush=True)
for line in sys.stdin:
    for keysym in line.split():
        session.NotifyKeyboardKeysym(dbus.UInt32(int(keysym, 16)), True)
        session.NotifyKeyboardKeysym(dbus.UInt32(int(keysym, 16)), False)
    print("sent", flush=True)
session.Stop()
