#!/usr/bin/python3
"""Prints how many characters the clipboard holds, as UTF-8 text: the length of what the game
copied out of a box, to check how much of a paste the box kept."""
from Xlib import X, Xatom, display

screen = display.Display()
window = screen.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
clipboard = screen.intern_atom("CLIPBOARD")
utf8 = screen.intern_atom("UTF8_STRING")
target = screen.intern_atom("POLINETTA_BENCH")
window.convert_selection(clipboard, utf8, target, X.CurrentTime)
while True:
    event = screen.next_event()
    if event.type == X.SelectionNotify:
        break
reply = window.get_full_property(target, X.AnyPropertyType) if event.property != X.NONE else None
text = reply.value.decode("utf-8") if reply is not None else ""
print(len(text))
