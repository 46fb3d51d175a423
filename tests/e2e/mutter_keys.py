"""Types keys into a headless mutter through its remote desktop session.

  mutter_keys.py   (on the session bus of that mutter)

Reads lines of key symbols from standard input, each a hexadecimal X key
symbol or several joined by "+" (held together: ffe3+74 is Ctrl+T), and
answers "sent" once a line's keys are pressed and released; "ready" once
the session runs.  The session lives as long as this process.
"""
import sys

from gi.repository import Gio, GLib

SERVICE = "org.gnome.Mutter.RemoteDesktop"
bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def call(path, interface, method, arguments=None, reply=None):
    return bus.call_sync(SERVICE, path, interface, method, arguments, reply, Gio.DBusCallFlags.NONE, -1, None)


session = call("/org/gnome/Mutter/RemoteDesktop", SERVICE, "CreateSession", None,
               GLib.VariantType("(o)")).unpack()[0]
call(session, SERVICE + ".Session", "Start")
print("ready", flush=True)


def key(symbol, pressed):
    call(session, SERVICE + ".Session", "NotifyKeyboardKeysym", GLib.Variant("(ub)", (symbol, pressed)))


for line in sys.stdin:
    for chord in line.split():
        symbols = [int(part, 16) for part in chord.split("+")]
        for symbol in symbols:
            key(symbol, True)
        for symbol in reversed(symbols):
            key(symbol, False)
    print("sent", flush=True)
