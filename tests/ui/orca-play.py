#!/usr/bin/python3
"""Plays the game at the keyboard with Orca running, as a blind player would: Tab to a control,
press it through its accessible action, and listen. What Orca says is read from its debug file,
and each change of the game must be spoken within 2 s of the press that made it."""
import datetime
import os
import re
import subprocess
import sys
import time

import pyatspi

from atspi_tree import all_nodes, find_application

debug_file, orca_pid = sys.argv[1], int(sys.argv[2])
SPOKEN_WITHIN = 2.0
# "09:41:58.675168 - SPEECH OUTPUT: '1行1列：薄緑 push button.'{'established': False}"
SPEECH = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?(?:\{.*)?$")
# "... - EVENT MANAGER: object:state-changed:focused for [push button | 問題セット] in
# [application | polinetta] (1, 0, ...": Orca has been told that the control took the focus.
# Orca's event queue, as it logs it: what it has queued, taken and dropped.
QUEUE = re.compile(r" - EVENT MANAGER: (Queueing|Dequeued|Pruning) ")
FOCUS = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - EVENT MANAGER: object:state-changed:focused "
                   r"for \[[^|]*\| (.*?)\] in \[application \| polinetta\] \(1, ")


def fail(message):
    print(f"FAIL {message}")
    sys.exit(1)


def seconds_of_day(moment):
    return moment.hour * 3600 + moment.minute * 60 + moment.second + moment.microsecond / 1e6


class Listener:
    """What Orca has spoken and which controls it saw take the focus, with the time of each."""

    def __init__(self, path):
        self.file = open(path, encoding="utf-8", errors="replace")
        self.events = []  # (kind, seconds of the day, text); kind is "speech" or "focus"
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
            for kind, pattern in (("speech", SPEECH), ("focus", FOCUS)):
                match = pattern.match(line)
                if match:
                    hours, minutes, seconds, text = match.groups()
                    moment = int(hours) * 3600 + int(minutes) * 60 + float(seconds)
                    self.events.append((kind, moment, text))

    def mark(self):
        self.read()
        return len(self.events)

    def since(self, mark, kind):
        self.read()
        return [(moment, text) for k, moment, text in self.events[mark:] if k == kind]

    def wait(self, mark, kind, condition, seconds, what):
        """The first event of kind after mark whose text satisfies condition."""
        deadline = time.monotonic() + seconds
        while True:
            for moment, text in self.since(mark, kind):
                if condition(text):
                    return moment, text
            if time.monotonic() > deadline:
                said = " | ".join(text for _, text in self.since(mark, kind)) or "nothing"
                fail(f"Orca never {what}; it got: {said}")
            time.sleep(0.02)

    def settle(self, seconds=30):
        """Waits until Orca has handled every event it was sent. A player who presses on while
        Orca lags floods its queue, and Orca then drops events, notifications among them."""
        deadline = time.monotonic() + seconds
        while True:
            self.read()
            if self.queued <= 0:
                return
            if time.monotonic() > deadline:
                fail(f"Orca still has {self.queued} events queued after {seconds} s")
            time.sleep(0.02)

    def focus_changes(self, mark, count, seconds=20):
        """The names of the controls that took the focus after mark, once there are count."""
        deadline = time.monotonic() + seconds
        while len(self.since(mark, "focus")) < count:
            if time.monotonic() > deadline:
                fail(f"Orca saw {len(self.since(mark, 'focus'))} of {count} focus changes")
            time.sleep(0.02)
        self.settle()
        return [text for _, text in self.since(mark, "focus")]


listener = Listener(debug_file)
latencies = []


def keys(name, count=1):
    if count > 0:
        subprocess.run(["xdotool", "key", "--delay", "40"] + [name] * count, check=True)


application = find_application("polinetta", 30)
if application is None:
    fail("no application 'polinetta' on the accessibility bus")
nodes = list(all_nodes(application))


def named(prefix):
    """The one control whose name starts with prefix ("1行1列：", "色：赤", "問題セット")."""
    found = [node for node in nodes if node.name.startswith(prefix)]
    if len(found) != 1:
        fail(f"{len(found)} controls named {prefix!r}")
    return found[0]


def identity(name):
    """What names a stop of the Tab chain whatever its colour: "1行1列：", "選択色：", "色：赤"."""
    head, colon, _ = name.partition("：")
    return head + colon if colon and (head == "選択色" or re.fullmatch(r"\d行\d列", head)) else name


# The Tab chain, learnt once by going round it.
chain = []
position = 0


def learn_chain(start):
    global position
    chain.append(identity(start))
    while True:
        mark = listener.mark()
        keys("Tab")
        name = listener.focus_changes(mark, 1)[0]
        if identity(name) == chain[0]:
            break
        chain.append(identity(name))
        if len(chain) > 200:
            fail("the Tab chain never came back to where it started")
    position = 0
    print(f"ok   the Tab chain has {len(chain)} stops")


def tab_to(prefix):
    """Tab (or Shift+Tab, whichever is shorter) to the control named prefix."""
    global position
    target = next((index for index, stop in enumerate(chain) if stop.startswith(prefix)), None)
    if target is None:
        fail(f"nothing in the Tab chain is named {prefix!r}")
    forward = (target - position) % len(chain)
    steps, step_key = (forward, "Tab") if forward <= len(chain) // 2 else (
        len(chain) - forward, "shift+Tab")
    # A few keys at a time, so that Orca's queue never floods.
    seen = [chain[position]]
    while steps > 0:
        batch = min(steps, 6)
        mark = listener.mark()
        keys(step_key, batch)
        seen = listener.focus_changes(mark, batch)
        steps -= batch
    if not seen[-1].startswith(prefix):
        fail(f"Tabbing to {prefix!r}, the focus went to {seen}")
    position = target
    if not named(prefix).getState().contains(pyatspi.STATE_FOCUSED):
        fail(f"{prefix!r} has no focus")


def press(prefix, *expected):
    """Presses the control through its action; Orca must say each expected text within 2 s."""
    node = named(prefix)
    action = node.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    if "Press" not in names and "press" not in names:
        fail(f"{prefix!r} has no press action ({names})")
    listener.settle()
    mark = listener.mark()
    pressed_at = seconds_of_day(datetime.datetime.now())
    action.doAction(names.index("Press") if "Press" in names else names.index("press"))
    said = []
    for text in expected:
        moment, line = listener.wait(mark, "speech", lambda spoken: text in spoken, 10,
                                     f"said {text!r}")
        latency = (moment - pressed_at) % 86400
        latencies.append(latency)
        if latency > SPOKEN_WITHIN:
            fail(f"Orca said {text!r} {latency:.2f} s after the press")
        said.append(f"{line} ({latency:.2f} s)")
    print(f"ok   {prefix} -> " + " | ".join(said))
    return mark


def answer_names():
    return {cell: named(f"{cell // 5 + 1}行{cell % 5 + 1}列の答え").name for cell in range(25)}


# 1. The window is a frame, and Orca follows it: the first cell has the focus at start.
window = application.getChildAtIndex(0)
if window.getRole() != pyatspi.ROLE_FRAME:
    fail(f"the window is a {window.getRoleName()}, not a frame")
listener.wait(0, "speech", lambda text: text.startswith("1行1列：薄緑"), 30, "said the first cell")

# 2. Problem 1 is set; the miss-limit notice is spoken, and no answer.
mark = listener.mark()
keys("Tab")
if not listener.focus_changes(mark, 1)[0].startswith("問題セット"):
    fail("the second stop of the Tab chain is not 問題セット")
mark = press("問題セット", "お手つきは１０回までです。")
time.sleep(0.5)
if any("の答え：" in text for _, text in listener.since(mark, "speech")):
    fail("setting a problem spoke an answer")
hidden = answer_names()
if any("：" in name for name in hidden.values()):
    fail(f"hidden answers give their colour over AT-SPI: {hidden}")
print("ok   hidden answers give their place only, e.g. " + hidden[0])

# 3. The answers shown give the solution to play with; hidden again, they give none.
learn_chain("問題セット")
tab_to("解答を見る")
press("解答を見る", "解答を表示")
solution = {cell: name.split("：")[1] for cell, name in answer_names().items()}
press("解答を見る", "解答を非表示")
if any("：" in name for name in answer_names().values()):
    fail("answers hidden again still give their colour over AT-SPI")

blank = [cell for cell in range(25) if named(f"{cell // 5 + 1}行{cell % 5 + 1}列：").name.endswith("空き")]
colours = ["赤", "青", "黄", "緑", "水色"]


def place(cell):
    return f"{cell // 5 + 1}行{cell % 5 + 1}列："


# 4. A miss: the wrong colour on a blank cell.
first = blank[0]
wrong = next(colour for colour in colours if colour != solution[first])
tab_to(f"色：{wrong}")
press(f"色：{wrong}", f"選択色：{wrong}")
tab_to(place(first))
press(place(first), "お手つき 1回")

# 5. Right placements, colour by colour, to completion.
remaining = list(blank)
for colour in colours:
    cells = [cell for cell in remaining if solution[cell] == colour]
    if not cells:
        continue
    tab_to(f"色：{colour}")
    press(f"色：{colour}", f"選択色：{colour}")
    for cell in cells:
        remaining.remove(cell)
        tab_to(place(cell))
        if remaining:
            press(place(cell), f"{place(cell)}{colour}")
        else:
            press(place(cell), f"{place(cell)}{colour}", "正解です。時間は")

# 6. Problem 2 and ten misses on a given cell.
tab_to("問題番号を1つ上げる")
press("問題番号を1つ上げる", "第2問")
tab_to("問題セット")
press("問題セット", "お手つきは１０回までです。")
given = next(cell for cell in range(25) if not named(place(cell)).name.endswith("空き"))
tab_to(place(given))
for count in range(1, 10):
    press(place(given), f"お手つき {count}回")
press(place(given), "お手つき 10回。お手つきを１０回したのでやり直しです。")
tab_to("問題番号を1つ下げる")
press("問題番号を1つ下げる", "第1問")

print(f"ok   every change spoken, slowest {max(latencies):.3f} s after its press, "
      f"median {sorted(latencies)[len(latencies) // 2]:.3f} s over {len(latencies)}")
