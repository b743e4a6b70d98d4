# SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
# SPDX-License-Identifier: GPL-3.0-or-later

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


def wait_for(condition, timeout=60, what="it"):
    """condition()'s first true answer, polled; exits the check after timeout."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            answer = condition()
        except Exception:  # an accessible going away meanwhile
            answer = None
        if answer:
            return answer
        time.sleep(0.1)
    sys.exit(f"gave up waiting for {what}")


# X key codes of the keyboard Xvfb starts with, for keys typed through the
# accessibility bus, which passes them to the display as a keyboard would.
KEY_CONTROL = 37
KEY_SHIFT = 50
KEY_TAB = 23
KEY_DOWN = 116
KEY_ESCAPE = 9
KEY_H = 43
KEY_RETURN = 36
KEY_O = 32
KEY_V = 55
KEY_Z = 52


def press(key, control=False, shift=False):
    held = [k for k, down in ((KEY_CONTROL, control), (KEY_SHIFT, shift)) if down]
    for k in held:
        pyatspi.Registry.generateKeyboardEvent(k, None, pyatspi.KEY_PRESS)
    pyatspi.Registry.generateKeyboardEvent(key, None, pyatspi.KEY_PRESSRELEASE)
    for k in reversed(held):
        pyatspi.Registry.generateKeyboardEvent(k, None, pyatspi.KEY_RELEASE)


def top_level(app, role, name_part=""):
    """A window of the application with that role whose name or text holds
    name_part, once it shows."""
    def found():
        for i in range(app.childCount):
            top = app.getChildAtIndex(i)
            if top is not None and top.getRoleName() == role and any(
                    name_part in (a.name or "") for a in walk(top)):
                return top
        return None
    return wait_for(found, what=f"a {role} that says {name_part!r}")


def focused(app):
    """The (role, name) of the one control that says it has the focus; None
    when none does, all of them when more than one does."""
    found = [(a.getRoleName(), a.name) for a in walk(app)
             if a.getState().contains(pyatspi.STATE_FOCUSED) and a.getRoleName() != "list item"]
    return found[0] if len(found) == 1 else (tuple(found) or None)


def chooser_field(app):
    """The folder chooser's path field, once the chooser is open and the
    field has the focus (keys typed before then go to the window)."""
    chooser = top_level(app, "dialog")
    return wait_for(lambda: next((a for a in walk(chooser) if a.getRoleName() == "text"
                                  and a.getState().contains(pyatspi.STATE_FOCUSED)), None),
                    what="the folder chooser's path field")
