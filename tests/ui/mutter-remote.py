#!/usr/bin/python3
"""Screenshots and input on mutter's headless session, over its ScreenCast and RemoteDesktop
D-Bus interfaces: one monitor recorded into PipeWire, the pointer and keys sent as a remote
desktop's. Reads commands from standard input, one a line, and answers each with one line,
"ok" or "FAIL <why>":
  shot FILE          the monitor as a PNG, through GStreamer's pipewiresrc
  move X Y           the pointer to X, Y on the monitor
  click              the left button pressed and released
  press, release     the left button pressed, or released
  keys KEYSYM...     the keys pressed in order, then released in reverse (hex keysyms)
"""
import subprocess
import sys
import time

from gi.repository import Gio, GLib

BUS_NAME = "org.gnome.Mutter.RemoteDesktop"
SCREEN_CAST = "org.gnome.Mutter.ScreenCast"
BUTTON_LEFT = 0x110  # BTN_LEFT, as evdev numbers it


def call(bus, name, path, interface, method, arguments, reply):
    return bus.call_sync(name, path, interface, method, arguments, GLib.VariantType(reply),
                         Gio.DBusCallFlags.NONE, 10000, None).unpack()


def wait_for(context, condition, seconds):
    deadline = time.monotonic() + seconds
    while not condition() and time.monotonic() < deadline:
        if not context.iteration(False):
            time.sleep(0.01)
    return condition()


def shoot(node, file):
    """One frame of the stream as a PNG. A frame comes once mutter next paints: on a loaded
    machine it may come late, so a pipeline that got none is tried again."""
    pipeline = ["gst-launch-1.0", "-q", "pipewiresrc", f"path={node}", "num-buffers=1", "!",
                "videoconvert", "!", "pngenc", "!", "filesink", f"location={file}"]
    for _ in range(3):
        try:
            done = subprocess.run(pipeline, capture_output=True, text=True, timeout=20)
        except subprocess.TimeoutExpired:
            continue
        if done.returncode != 0:
            raise RuntimeError(f"gst-launch-1.0 exited {done.returncode}: "
                               + done.stderr.strip().replace("\n", " "))
        return
    raise RuntimeError("no frame within 3 tries of 20 s")


def main():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    context = GLib.MainContext.default()

    def owned(name):
        return call(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                    "NameHasOwner", GLib.Variant("(s)", (name,)), "(b)")[0]

    # mutter owns its names once its monitors are up.
    if not wait_for(context, lambda: owned(BUS_NAME) and owned(SCREEN_CAST), 30):
        print("FAIL mutter offers no remote desktop on the session bus", flush=True)
        return 1
    (desktop,) = call(bus, BUS_NAME, "/org/gnome/Mutter/RemoteDesktop", BUS_NAME, "CreateSession",
                      None, "(o)")
    (session_id,) = call(bus, BUS_NAME, desktop, "org.freedesktop.DBus.Properties", "Get",
                         GLib.Variant("(ss)", (BUS_NAME + ".Session", "SessionId")), "(v)")
    (cast,) = call(bus, SCREEN_CAST, "/org/gnome/Mutter/ScreenCast", SCREEN_CAST, "CreateSession",
                   GLib.Variant("(a{sv})",
                                ({"remote-desktop-session-id": GLib.Variant("s", session_id)},)),
                   "(o)")
    # The primary monitor, without the pointer: the screenshots compare the window's own pixels.
    (stream,) = call(bus, SCREEN_CAST, cast, SCREEN_CAST + ".Session", "RecordMonitor",
                     GLib.Variant("(sa{sv})", ("", {"cursor-mode": GLib.Variant("u", 0)})), "(o)")
    nodes = []
    bus.signal_subscribe(SCREEN_CAST, SCREEN_CAST + ".Stream", "PipeWireStreamAdded", stream, None,
                         Gio.DBusSignalFlags.NONE,
                         lambda *signal: nodes.append(signal[5].unpack()[0]))
    call(bus, BUS_NAME, desktop, BUS_NAME + ".Session", "Start", None, "()")
    if not wait_for(context, lambda: nodes, 30):
        print("FAIL mutter's screen cast gave no PipeWire stream", flush=True)
        return 1
    node = nodes[0]

    def notify(method, signature, *arguments):
        call(bus, BUS_NAME, desktop, BUS_NAME + ".Session", method,
             GLib.Variant(signature, arguments), "()")

    print(f"ok stream {node}", flush=True)
    for line in sys.stdin:
        words = line.split()
        try:
            if words[0] == "shot":
                shoot(node, words[1])
            elif words[0] == "move":
                notify("NotifyPointerMotionAbsolute", "(sdd)", stream, float(words[1]),
                       float(words[2]))
            elif words[0] in ("click", "press"):
                notify("NotifyPointerButton", "(ib)", BUTTON_LEFT, True)
                if words[0] == "click":
                    notify("NotifyPointerButton", "(ib)", BUTTON_LEFT, False)
            elif words[0] == "release":
                notify("NotifyPointerButton", "(ib)", BUTTON_LEFT, False)
            elif words[0] == "keys":
                keysyms = [int(word, 16) for word in words[1:]]
                for keysym in keysyms:
                    notify("NotifyKeyboardKeysym", "(ub)", keysym, True)
                for keysym in reversed(keysyms):
                    notify("NotifyKeyboardKeysym", "(ub)", keysym, False)
            else:
                raise RuntimeError(f"no command {words[0]}")
            print("ok", flush=True)
        except (RuntimeError, GLib.Error, IndexError, ValueError) as error:
            print(f"FAIL {line.strip()}: {error}", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
