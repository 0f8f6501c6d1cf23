#!/usr/bin/python3
"""Reads the game's accessibility tree over AT-SPI and plays through it: set, choose, fill."""
import sys
import time

import pyatspi

from atspi_tree import all_nodes, find_application
from design_values import design_values

SET_PROBLEM, = design_values(sys.argv[1], "COMMAND1_CAPTION")


def by_name(application, name):
    for node in all_nodes(application):
        if node.name == name:
            return node
    return None


def press(node):
    action = node.queryAction()
    for index in range(action.nActions):
        if action.getName(index) in ("Press", "press", "click"):
            action.doAction(index)
            return
    sys.exit(f"FAIL: {node.name!r} has no press action")


def wait_for(application, name, seconds=15):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        node = by_name(application, name)
        if node is not None:
            return node
        time.sleep(0.1)
    sys.exit(f"FAIL: nothing named {name!r} appeared")


failures = 0


def check(what, condition):
    global failures
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures += 1


application = find_application("polinetta", 20)
if application is None:
    sys.exit("FAIL: no application 'polinetta' on the accessibility bus")
names = [node.name for node in all_nodes(application)]
check("the first cell is a named button", by_name(application, "1行1列：薄緑") is not None)
check("the palette is there", all(f"色：{c}" in names for c in ("赤", "青", "黄", "緑", "水色")))
check(f"the set button is there, named {SET_PROBLEM}", SET_PROBLEM in names)
window = application.getChildAtIndex(0)
check(f"the window is a frame ({window.getRoleName()})", window.getRole() == pyatspi.ROLE_FRAME)
notifications = [node for node in all_nodes(application) if node.getRole() == pyatspi.ROLE_NOTIFICATION]
check("one notification speaks the game's changes", len(notifications) == 1)
role = by_name(application, "1行1列：薄緑").getRole()
check(f"a cell has the push-button role ({role})", role == pyatspi.ROLE_PUSH_BUTTON)

press(by_name(application, SET_PROBLEM))
cell = wait_for(application, "1行1列：空き")
check("problem 1 is on the board", by_name(application, "1行2列：青") is not None)
press(by_name(application, "色：水色"))
wait_for(application, "選択色：水色")
press(cell)
check("cell 1 is filled through its press action",
      wait_for(application, "1行1列：水色") is not None)

sys.exit(1 if failures else 0)
