#!/usr/bin/python3
"""The cost of a game left idle: its CPU share and how fast its event loop answers.

    full-box-cost.py <pid> <window id> <seconds>

Sends _NET_WM_PING to the window every 100 ms and times each reply (Qt answers it from its
event loop, so a reply waits for whatever the loop is busy with), and reads the process's CPU
time from /proc over the same seconds. Prints one line of figures."""
import os
import statistics
import sys
import time

from Xlib import X, display
from Xlib.protocol import event

pid, window_id, seconds = int(sys.argv[1]), int(sys.argv[2], 0), float(sys.argv[3])
screen = display.Display()
root = screen.screen().root
# Qt sends the reply to the root window with the structure-notify and substructure-redirect
# masks; selecting the first is enough to receive it.
root.change_attributes(event_mask=X.StructureNotifyMask)
window = screen.create_resource_object("window", window_id)
protocols = screen.intern_atom("WM_PROTOCOLS")
ping = screen.intern_atom("_NET_WM_PING")
ticks_per_second = os.sysconf("SC_CLK_TCK")


def cpu_seconds():
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / ticks_per_second


def ping_once(stamp):
    sent = time.monotonic()
    message = event.ClientMessage(window=window, client_type=protocols,
                                  data=(32, [ping, stamp, window_id, 0, 0]))
    window.send_event(message, event_mask=X.NoEventMask)
    screen.flush()
    while True:
        reply = screen.next_event()
        if (reply.type == X.ClientMessage and reply.client_type == protocols
                and reply.data[1][1] == stamp):
            return (time.monotonic() - sent) * 1000.0


replies = [ping_once(1)]  # the first one also waits out whatever was still running
start_cpu, start = cpu_seconds(), time.monotonic()
stamp = 2
while time.monotonic() - start < seconds:
    replies.append(ping_once(stamp))
    stamp += 1
    time.sleep(0.1)
cpu = cpu_seconds() - start_cpu
wall = time.monotonic() - start
# Each ping costs the game a little; subtract nothing, so the figure is an upper bound.
print(f"idle CPU {100.0 * cpu / wall:.1f} %, reply median {statistics.median(replies[1:]):.1f} ms, "
      f"worst {max(replies[1:]):.1f} ms, first after the paste {replies[0]:.0f} ms")
