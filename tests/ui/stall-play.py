#!/usr/bin/python3
"""Plays problem 1 to its last cell, clicks it while the game is stopped, and reads the time."""
import os
import signal
import subprocess
import sys
import time

import pyatspi

from atspi_tree import all_nodes, find_application

program, out, design_values = sys.argv[1:4]
values = {}
with open(design_values, encoding="utf-8") as lines:
    for line in lines:
        if "=" in line and not line.startswith("#"):
            key, value = line.rstrip("\n").split("=", 1)
            values[key] = value.strip('"')
twips = int(values["TWIPS_PER_PIXEL"])
# The colour of a blank cell, as the end-to-end scripts expect it (screen-colours.sh).
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "screen-colours.sh"),
          encoding="utf-8") as lines:
    for line in lines:
        if line.startswith("SCREEN_BLANK="):
            blank_colour = line.split("=", 1)[1].split()[0]

log = open(os.path.join(out, "game.log"), "w")
game = subprocess.Popen([program], stdout=log, stderr=subprocess.STDOUT)


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, capture_output=True,
                          text=True, timeout=30).stdout


try:
    window = xdotool("search", "--sync", "--onlyvisible", "--pid", str(game.pid)).split()[0]
    geometry = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", window).split())
    left, top = int(geometry["X"]), int(geometry["Y"])
    application = find_application("polinetta", 20)
    if application is None:
        sys.exit("FAIL: no application 'polinetta' on the accessibility bus")

    def point(name):
        x, y = (int(v) for v in values[name].split())
        return str(left + x // twips), str(top + y // twips)

    pointer = [None]

    def click(name):  # --sync waits for the pointer to move, and so for ever if it is there
        if pointer[0] != point(name):
            xdotool("mousemove", "--sync", *point(name))
            pointer[0] = point(name)
        xdotool("click", "1")

    def shoot(name):
        shot = os.path.join(out, name + ".png")
        subprocess.run(["import", "-window", "root", shot], check=True, timeout=30)
        return shot

    def cell_colours(shot):  # the middle of each cell, as RRGGBB, in one reading of the shot
        pixels = " ".join("%[hex:p{{{},{}}}]".format(*point(f"PICTURE1_{cell}_CENTRE"))
                          for cell in range(25))
        seen = subprocess.run(["convert", shot, "-format", pixels, "info:"], check=True,
                              capture_output=True, text=True).stdout.split()
        return [colour[:6] for colour in seen]

    def text_of(box_name):  # a text box's text; its caption's label has the same name
        for node in all_nodes(application):
            if node.name == box_name and node.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY):
                return node.queryText().getText(0, -1)
        sys.exit(f"FAIL: no text box named {box_name!r}")

    def message():
        for node in all_nodes(application):
            if node.name.startswith("正解です"):
                return node.name
        return None

    click("COMMAND1_CENTRE")  # problem 1, and the clock starts
    started = time.monotonic()
    # The answers, read off the screen as a player who looks at them would.
    click("COMMAND2_CENTRE")
    time.sleep(0.5)
    shot = shoot("answers")
    answers = cell_colours(shot)
    click("COMMAND2_CENTRE")
    time.sleep(0.5)
    shot = shoot("board")
    blank = [cell for cell, colour in enumerate(cell_colours(shot)) if colour == blank_colour]
    swatch = {values[f"PICTURE2_{e}_BACK"]: e for e in range(5)}
    last = blank[-1]
    # Every blank cell but the last, the last one's colour chosen at the end.
    for colour in sorted({answers[c] for c in blank}, key=lambda c: c == answers[last]):
        click(f"PICTURE2_{swatch[colour]}_CENTRE")
        for cell in blank:
            if answers[cell] == colour and cell != last:
                click(f"PICTURE1_{cell}_CENTRE")

    # Stopped just after a tick, near the sixth second: the text read just before is the time
    # of the click, if the stop came well within the second (else the next tick is taken).
    time.sleep(max(0.0, 5.8 - (time.monotonic() - started)))
    shown = text_of("時間")
    while True:
        while text_of("時間") == shown:
            time.sleep(0.02)
        ticked = time.monotonic()
        shown = text_of("時間")
        os.kill(game.pid, signal.SIGSTOP)
        if time.monotonic() - ticked < 0.5:
            break
        os.kill(game.pid, signal.SIGCONT)
    print(f"stopped {time.monotonic() - started:.1f} s after the problem was set")
    click(f"PICTURE1_{last}_CENTRE")
    time.sleep(10)
    os.kill(game.pid, signal.SIGCONT)
    deadline = time.monotonic() + 15
    while message() is None and time.monotonic() < deadline:
        time.sleep(0.1)
    shoot("after-the-stall")
    said = message()
    expected = f"正解です。時間は{shown}でした。"
    print(f"the clock showed {shown!r} when stopped; the message reads {said!r}")
    if said != expected:
        sys.exit(f"FAIL the success message gives the time of the click: expected {expected!r}")
    print("ok   the success message gives the time of the click")
finally:
    game.kill()
