#!/usr/bin/python3
"""Plays the game with Orca running, with the keys a blind player uses: Tab and Shift+Tab to move,
Space on a push button, and Orca's "left click on the current item" (KP_Divide) on a cell or a
colour. Each key is held about 100 ms, as a person does, and the next one comes only once Orca has
spoken. What Orca says is read from its debug file, and each change of the game must be spoken
within 2 s of the key that made it. AT-SPI is only read, to know where the focus is; nothing is
done through it."""
import datetime
import os
import re
import subprocess
import sys
import time

import pyatspi
from Xlib import X
from Xlib.display import Display

from atspi_tree import all_nodes, find_application
from design_values import design_values

debug_file, orca_pid = sys.argv[1], int(sys.argv[2])
# The buttons that a screen reader names by their captions.
SET_PROBLEM, SHOW_ANSWER = design_values(sys.argv[3], "COMMAND1_CAPTION", "COMMAND2_CAPTION")
SPOKEN_WITHIN = 2.0
# How long a person holds a key down.
HOLD = 0.1
# A second click on the same spot sooner than this would be a double-click to the toolkit (400 ms)
# and a double press of the key to Orca (500 ms); a person who has heard the first one waits longer.
REPEAT_GAP = 0.6
# Orca's "left click on the current item" in its desktop layout, and the key as Orca logs it.
CLICK_KEY, CLICK_KEY_LOGGED = "KP_Divide", "/"

TIMESTAMP = r"^(\d\d):(\d\d):(\d\d\.\d+) - "
# What Orca logs, each read as (kind, pattern): the time of the line, where it has one, and the
# event's text.
PATTERNS = (
    # "09:41:58.675168 - SPEECH OUTPUT: '1行1列：薄緑 push button.'{'established': False}"
    ("speech", re.compile(TIMESTAMP + r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?(?:\{.*)?$")),
    # "... - EVENT MANAGER: object:state-changed:focused for [push button | 1行1列：薄緑] in
    # [application | polinetta] (1, 0, ...": Orca has been told that the control took the focus.
    ("focus", re.compile(TIMESTAMP + r"EVENT MANAGER: object:state-changed:focused "
                         r"for \[[^|]*\| (.*?)\] in \[application \| polinetta\] \(1, ")),
    # "... - EVENT SYNTHESIZER: Generating b1c mouse event at 226,115": Orca's click, made by the
    # registry with the pointer at the focused object's centre.
    ("click", re.compile(TIMESTAMP + r"EVENT SYNTHESIZER: Generating (b1c mouse event at .*)$")),
    # "... - EVENT SYNTHESIZER: Mouse coordinates: 226,115": read before and after each click; the
    # time from the click to the next one is how long the registry took to make it.
    ("pointer", re.compile(TIMESTAMP + r"EVENT SYNTHESIZER: Mouse coordinates: (.*)$")),
    # "vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT: 'Tab' (23) vvvvv": a key as Orca got it.
    ("key down", re.compile(r"^v+ PROCESS ATSPI_KEY_PRESSED_EVENT: '(.*?)' \(\d+\) v+$")),
    ("key up", re.compile(r"^v+ PROCESS ATSPI_KEY_RELEASED_EVENT: '(.*?)' \(\d+\) v+$")),
    # "^^^^^ CONSUME ATSPI_KEY_PRESSED_EVENT: '/' (106) ^^^^^": Orca has run the command of a key
    # it took.
    ("command done", re.compile(r"^\^+ CONSUME ATSPI_KEY_PRESSED_EVENT: '(.*?)' \(\d+\) \^+$")),
)
# Orca's event queue, as it logs it: what it has queued, taken and dropped.
QUEUE = re.compile(r" - EVENT MANAGER: (Queueing|Dequeued|Pruning) ")


class Tally:
    """The figures the run ends with, printed also when it fails."""

    def __init__(self):
        self.latencies = []  # (seconds from the key to the announcement, what was said)
        self.keys = 0
        self.clicks_made = 0
        self.clicks_heard = 0
        self.longest_hold = 0.0
        self.slowest_click = 0.0

    def summary(self):
        text = (f"{self.keys} keys, the longest held {self.longest_hold * 1000:.0f} ms; "
                f"{self.clicks_heard} of {self.clicks_made} clicks took effect, the slowest made "
                f"in {self.slowest_click * 1000:.0f} ms")
        if self.latencies:
            ordered = sorted(self.latencies)
            slowest, what = ordered[-1]
            text += (f"; slowest announcement {slowest:.3f} s ({what}), median "
                     f"{ordered[len(ordered) // 2][0]:.3f} s over {len(ordered)}")
        return text


tally = Tally()
listener = None


def fail(message):
    print(f"FAIL {message}")
    if listener is not None:
        print("     Orca last said: " + " | ".join(listener.last_spoken(8)))
    print(f"     {tally.summary()}")
    sys.exit(1)


def seconds_of_day(moment):
    return moment.hour * 3600 + moment.minute * 60 + moment.second + moment.microsecond / 1e6


def now():
    return seconds_of_day(datetime.datetime.now())


class Listener:
    """What Orca has logged, in order: each event is (kind, seconds of the day or None, text)."""

    def __init__(self, path):
        self.file = open(path, encoding="utf-8", errors="replace")
        self.events = []
        self.partial = ""
        self.queued = 0

    def read(self):
        if not os.path.exists(f"/proc/{orca_pid}"):
            fail("Orca is no longer running")
        self.partial += self.file.read()
        *lines, self.partial = self.partial.split("\n")
        for line in lines:
            queue = QUEUE.search(line)
            if queue:
                self.queued += 1 if queue.group(1) == "Queueing" else -1
            for kind, pattern in PATTERNS:
                match = pattern.match(line)
                if match:
                    *clock, text = match.groups()
                    moment = None
                    if clock:
                        hours, minutes, seconds = clock
                        moment = int(hours) * 3600 + int(minutes) * 60 + float(seconds)
                    self.events.append((kind, moment, text))

    def mark(self):
        self.read()
        return len(self.events)

    def since(self, mark, kind):
        self.read()
        return [(index, moment, text) for index, (k, moment, text) in
                enumerate(self.events[mark:], start=mark) if k == kind]

    def last_spoken(self, count):
        self.read()
        spoken = [text for kind, _, text in self.events if kind == "speech"]
        return spoken[-count:] or ["nothing"]

    def wait(self, mark, kind, condition, seconds, what):
        """The first event of kind after mark whose text satisfies condition, as (index, moment,
        text)."""
        deadline = time.monotonic() + seconds
        while True:
            for event in self.since(mark, kind):
                if condition(event[2]):
                    return event
            if time.monotonic() > deadline:
                fail(f"Orca never {what} within {seconds} s")
            time.sleep(0.01)

    def settle(self, seconds=30):
        """Waits until Orca has handled every event it was sent, as a player who waits until Orca
        has finished speaking does."""
        deadline = time.monotonic() + seconds
        while True:
            self.read()
            if self.queued <= 0:
                return
            if time.monotonic() > deadline:
                fail(f"Orca still has {self.queued} events queued after {seconds} s")
            time.sleep(0.01)


listener = Listener(debug_file)


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def keyboard_without_repeat():
    """The player's keys never repeat: on a loaded machine a key may stay down past the repeat
    delay, and it must still be one press."""
    screen = Display()
    screen.change_keyboard_control(auto_repeat_mode=X.AutoRepeatModeOff)
    if screen.get_keyboard_control().global_auto_repeat != X.AutoRepeatModeOff:
        fail("the keyboard's repeat could not be turned off")
    screen.close()


def hold(key, command=None):
    """Presses key (or keys joined by +) and lets it go about 100 ms later, once Orca has got it;
    returns the mark before it and the time of the press. For a key that Orca takes for a command
    the release also waits until Orca has run it: the registry holds the release back until Orca
    has answered it, and Orca's click waits on the registry, so a release that comes before the
    click is made stalls both."""
    listener.settle()
    mark = listener.mark()
    presses = len(key.split("+"))
    pressed_at = now()
    started = time.monotonic()
    xdotool("keydown", key)
    time.sleep(HOLD)
    listener.wait(mark, "key down", lambda _: len(listener.since(mark, "key down")) >= presses,
                  10, f"got the press of {key}")
    if command is not None:
        listener.wait(mark, "command done", lambda name: name == command, 10,
                      f"ran its command for {key}")
    xdotool("keyup", key)
    tally.keys += 1
    tally.longest_hold = max(tally.longest_hold, time.monotonic() - started)
    listener.wait(mark, "key up", lambda _: len(listener.since(mark, "key up")) >= presses, 10,
                  f"got the release of {key}")
    got = [name for _, _, name in listener.since(mark, "key down")]
    if len(got) != presses:
        fail(f"{key} reached Orca as {len(got)} presses: {got}")
    return mark, pressed_at


def hear(mark, pressed_at, key, expected):
    """Each expected text must be spoken within 2 s of the key pressed at pressed_at."""
    said = []
    moment = pressed_at
    for text in expected:
        _, moment, line = listener.wait(mark, "speech", lambda spoken: text in spoken, 10,
                                        f"said {text!r} after {key}")
        latency = (moment - pressed_at) % 86400
        tally.latencies.append((latency, f"{text} after {key}"))
        if latency > SPOKEN_WITHIN:
            fail(f"Orca said {text!r} {latency:.2f} s after {key}")
        said.append(f"{line} ({latency:.2f} s)")
    return said, moment


application = find_application("polinetta", 30)
if application is None:
    fail("no application 'polinetta' on the accessibility bus")
nodes = list(all_nodes(application))


def named(prefix):
    """The one control whose name starts with prefix ("1行1列：", "色：赤", SET_PROBLEM)."""
    found = [node for node in nodes if node.name.startswith(prefix)]
    if len(found) != 1:
        fail(f"{len(found)} controls named {prefix!r}")
    return found[0]


def identity(name):
    """What names a stop of the Tab chain whatever its colour: "1行1列：", "選択色：", "色：赤"."""
    head, colon, _ = name.partition("：")
    return head + colon if colon and (head == "選択色" or re.fullmatch(r"\d行\d列", head)) else name


def step(key):
    """One Tab or Shift+Tab: the name of the control that took the focus, once Orca has spoken
    it."""
    mark, _ = hold(key)
    index, _, name = listener.wait(mark, "focus", lambda _: True, 20,
                                   f"saw the focus move on {key}")
    listener.wait(index + 1, "speech", lambda spoken: spoken.startswith(name), 20,
                  f"spoke {name!r}, which took the focus")
    listener.settle()
    moves = [text for _, _, text in listener.since(mark, "focus")]
    if len(moves) != 1:
        fail(f"one {key} moved the focus {len(moves)} times: {moves}")
    return name


# The Tab chain, learnt once by going round it.
chain = []
position = 0


def learn_chain(start):
    global position
    chain.append(identity(start))
    while True:
        name = step("Tab")
        if identity(name) == chain[0]:
            break
        chain.append(identity(name))
        if len(chain) > 200:
            fail("the Tab chain never came back to where it started")
    position = 0
    print(f"ok   the Tab chain has {len(chain)} stops")


def tab_to(prefix):
    """Tabs (or Shift+Tabs, whichever is shorter) to the control named prefix, one key at a time,
    each stop the one the chain has next."""
    global position
    target = next((index for index, stop in enumerate(chain) if stop.startswith(prefix)), None)
    if target is None:
        fail(f"nothing in the Tab chain is named {prefix!r}")
    forward = (target - position) % len(chain)
    key, direction = ("Tab", 1) if forward <= len(chain) // 2 else ("shift+Tab", -1)
    while position != target:
        following = (position + direction) % len(chain)
        name = step(key)
        if identity(name) != chain[following]:
            fail(f"{key} from {chain[position]!r} went to {name!r}, not {chain[following]!r}")
        position = following
    if not named(prefix).getState().contains(pyatspi.STATE_FOCUSED):
        fail(f"{prefix!r} has no focus")


def focused(prefix):
    """The focused control, which must be the one named prefix, and where the player is."""
    node = named(prefix)
    if chain and chain[position] != identity(prefix):
        fail(f"the player is on {chain[position]!r}, not {prefix!r}")
    if not node.getState().contains(pyatspi.STATE_FOCUSED):
        fail(f"{prefix!r} has no focus")
    return node


def press(prefix, *expected):
    """Space on the focused push button; Orca must say each expected text within 2 s."""
    focused(prefix)
    mark, pressed_at = hold("space")
    said, _ = hear(mark, pressed_at, "Space", expected)
    listener.settle()
    print(f"ok   Space on {prefix} -> " + " | ".join(said))
    return mark


last_click = (None, 0.0)  # what was clicked last, and when its outcome was heard


def click(prefix, *expected):
    """Orca's click on the focused cell or colour; Orca must say each expected text within 2 s."""
    global last_click
    focused(prefix)
    clicked, heard_at = last_click
    if clicked == prefix:
        time.sleep(max(0.0, heard_at + REPEAT_GAP - now()))
    tally.clicks_made += 1
    mark, pressed_at = hold(CLICK_KEY, command=CLICK_KEY_LOGGED)
    clicks = listener.since(mark, "click")
    if not clicks:
        fail(f"Orca made no click on {prefix!r}")
    index, clicked_at, _ = clicks[0]
    _, made_at, _ = listener.wait(index, "pointer", lambda _: True, 10, "read the pointer again")
    tally.slowest_click = max(tally.slowest_click, made_at - clicked_at)
    said, heard_at = hear(mark, pressed_at, CLICK_KEY, expected)
    tally.clicks_heard += 1
    last_click = (prefix, heard_at)
    listener.settle()
    print(f"ok   {CLICK_KEY} on {prefix} -> " + " | ".join(said))
    return mark


def answer_names():
    return {cell: named(f"{cell // 5 + 1}行{cell % 5 + 1}列の答え").name for cell in range(25)}


def place(cell):
    return f"{cell // 5 + 1}行{cell % 5 + 1}列："


keyboard_without_repeat()

# 1. The window is a frame, and Orca follows it: the first cell has the focus at start.
window = application.getChildAtIndex(0)
if window.getRole() != pyatspi.ROLE_FRAME:
    fail(f"the window is a {window.getRoleName()}, not a frame")
listener.wait(0, "speech", lambda text: text.startswith("1行1列：薄緑"), 30, "said the first cell")
listener.settle()

# 2. Problem 1 is set; the miss-limit notice is spoken, and no answer.
if not step("Tab").startswith(SET_PROBLEM):
    fail(f"the second stop of the Tab chain is not {SET_PROBLEM}")
mark = press(SET_PROBLEM, "お手つきは１０回までです。")
if any("の答え：" in text for _, _, text in listener.since(mark, "speech")):
    fail("setting a problem spoke an answer")
hidden = answer_names()
if any("：" in name for name in hidden.values()):
    fail(f"hidden answers give their colour over AT-SPI: {hidden}")
print("ok   hidden answers give their place only, e.g. " + hidden[0])

# 3. The answers shown give the solution to play with; hidden again, they give none.
learn_chain(SET_PROBLEM)
tab_to(SHOW_ANSWER)
press(SHOW_ANSWER, "解答を表示")
solution = {cell: name.split("：")[1] for cell, name in answer_names().items()}
press(SHOW_ANSWER, "解答を非表示")
if any("：" in name for name in answer_names().values()):
    fail("answers hidden again still give their colour over AT-SPI")

blank = [cell for cell in range(25) if named(place(cell)).name.endswith("空き")]
colours = ["赤", "青", "黄", "緑", "水色"]

# 4. A miss: the wrong colour on a blank cell.
first = blank[0]
wrong = next(colour for colour in colours if colour != solution[first])
tab_to(f"色：{wrong}")
click(f"色：{wrong}", f"選択色：{wrong}")
tab_to(place(first))
click(place(first), "お手つき 1回")

# 5. Right placements, colour by colour, to completion.
remaining = list(blank)
for colour in colours:
    cells = [cell for cell in remaining if solution[cell] == colour]
    if not cells:
        continue
    tab_to(f"色：{colour}")
    click(f"色：{colour}", f"選択色：{colour}")
    for cell in cells:
        remaining.remove(cell)
        tab_to(place(cell))
        if remaining:
            click(place(cell), f"{place(cell)}{colour}")
        else:
            click(place(cell), f"{place(cell)}{colour}", "正解です。時間は")
print(f"ok   problem 1 solved with {len(blank)} placements")

# 6. Problem 2 and ten misses on a given cell.
tab_to("問題番号を1つ上げる")
press("問題番号を1つ上げる", "第2問")
tab_to(SET_PROBLEM)
press(SET_PROBLEM, "お手つきは１０回までです。")
given = next(cell for cell in range(25) if not named(place(cell)).name.endswith("空き"))
tab_to(place(given))
for count in range(1, 10):
    click(place(given), f"お手つき {count}回")
click(place(given), "お手つき 10回。お手つきを１０回したのでやり直しです。")
tab_to("問題番号を1つ下げる")
press("問題番号を1つ下げる", "第1問")

print(f"ok   every change spoken: {tally.summary()}")
