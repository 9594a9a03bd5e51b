# A stand-in for GNOME's session manager, as far as mutter's idle monitor asks it: the property
# InhibitedActions of org.gnome.SessionManager. Prints "ready" once it owns the name; each line
# "inhibit" or "release" on standard input sets or clears the idle flag (8) and announces it, then
# prints the line back.
import sys
import threading

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

NAME = "org.gnome.SessionManager"
PATH = "/org/gnome/SessionManager"
PROPERTIES = "org.freedesktop.DBus.Properties"
IDLE = 8


class SessionManager(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, PATH)
        self.actions = dbus.UInt32(0)

    @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        if name != "InhibitedActions":
            raise dbus.exceptions.DBusException("no such property", name="org.freedesktop.DBus.Error.InvalidArgs")
        return self.actions

    @dbus.service.method(PROPERTIES, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return {"InhibitedActions": self.actions} if interface == NAME else {}

    @dbus.service.signal(PROPERTIES, signature="sa{sv}as")
    def PropertiesChanged(self, interface, changed, invalidated):
        pass

    def set_actions(self, actions, line):
        self.actions = dbus.UInt32(actions)
        self.PropertiesChanged(NAME, {"InhibitedActions": self.actions}, [])
        print(line, flush=True)


DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()
manager = SessionManager(bus)
bus_name = dbus.service.BusName(NAME, bus)
print("ready", flush=True)


def read_commands():
    for line in sys.stdin:
        line = line.strip()
        GLib.idle_add(manager.set_actions, IDLE if line == "inhibit" else 0, line)
    GLib.idle_add(loop.quit)


loop = GLib.MainLoop()
threading.Thread(target=read_commands, daemon=True).start()
loop.run()
