"""The program's window on the AT-SPI bus, for the checks beside this file."""
import sys
import time

import pyatspi


def the_application(pid):
    """The program's application on the bus, once it is there."""
    desktop = pyatspi.Registry.getDesktop(0)
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except Exception:  # an application leaving the bus meanwhile
                pass
        time.sleep(0.2)
    sys.exit("the program's window did not come onto the accessibility bus")


def walk(accessible):
    """The accessible and everything below it, depth first."""
    yield accessible
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)
