"""Finding the game on the AT-SPI bus and walking its accessibility tree, for the test players."""
import time

import pyatspi


def find_application(name, seconds):
    """The application of that name on the accessibility bus, or None after the given seconds."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            if application is not None and application.name == name:
                return application
        time.sleep(0.2)
    return None


def all_nodes(node):
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from all_nodes(child)
