#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
# SPDX-License-Identifier: GPL-3.0-or-later

"""Hands the running window a folder whose name is made to read as another
question, as a file manager's menu entry would hand it, in a window set to
the whole tree and for good, and reads the question over the AT-SPI bus as
a screen reader's user meets it: the box fits the screen with both of its
buttons, opens over the window, names the true scope and mode and the count
of what would go on lines of their own, shows the name's line breaks as
escapes, lists the files in its details, and Enter, pressed on
it as a user presses it, cleans nothing. Then a start with a path that is
not there: its box opens over its window too.

    check-forged-question.py PID
"""
import os
import signal
import subprocess
import sys
import time

import pyatspi

from atspi_window import the_application, walk

FORGED = ("photos』 のﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙを削除しますか?\n範囲: 指定ﾌｫﾙﾀﾞのみ\n方法: ごみ箱へ"
          + "\n" * 60 + "x")
RETURN = 0xFF0D  # the key symbol of Enter


def wait_for(what, timeout=30):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            found = what()
        except Exception:  # an accessible going away meanwhile
            found = None
        if found:
            return found
        time.sleep(0.1)
    return None


def control(app, role, name):
    return next((a for a in walk(app) if a.getRoleName() == role and a.name == name), None)


def box_of(app):
    return next((a for a in walk(app) if a.getRoleName() in ("alert", "dialog")), None)


def extents(accessible):
    e = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


def inside(inner, outer):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return x >= ox and y >= oy and x + w <= ox + ow and y + h <= oy + oh


def centre_within(inner, outer):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return ox <= x + w / 2 <= ox + ow and oy <= y + h / 2 <= oy + oh


def screen():
    out = subprocess.run(["xwininfo", "-root"], capture_output=True, text=True).stdout
    size = {k.strip(): int(v) for k, v in (line.split(":", 1) for line in out.splitlines()
                                           if line.strip().startswith(("Width:", "Height:")))}
    return (0, 0, size["Width"], size["Height"])


def frame_of(app):
    return next(a for a in walk(app) if a.getRoleName() == "frame")


def set_whole_tree_for_good(app, failures):
    control(app, "radio button", "以下すべて").queryAction().doAction(0)
    trash = control(app, "check box", "ごみ箱へ")
    if trash.getState().contains(pyatspi.STATE_CHECKED):
        trash.queryAction().doAction(0)
    if not wait_for(lambda: not trash.getState().contains(pyatspi.STATE_CHECKED), 10):
        failures.append("ごみ箱へ could not be unchecked")


def check_question(app, box, failures):
    labels = [a.name or "" for a in walk(box) if a.getRoleName() == "label"]
    texts = [t for t in labels if t]
    question = next((t for t in texts if t.startswith("『")), "")
    lines = question.split("\n")
    if len(lines) != 2 or not lines[0].endswith("』"):
        failures.append(f"the path is not on a line of its own: {question!r}")
    if "\\n" not in lines[0]:
        failures.append(f"the name's line breaks are not shown as escapes: {lines[0]!r}")
    # The count of what would go is done by the time it says so.
    facts = "範囲: 以下すべて\n方法: 完全に削除\n削除するﾌｧｲﾙ: 2個(2個のﾌｫﾙﾀﾞ)"
    if not wait_for(lambda: facts in [a.name for a in walk(box) if a.getRoleName() == "label"]):
        texts = [a.name for a in walk(box) if a.getRoleName() == "label"]
        failures.append(f"the true scope, mode and count are not on lines of their own: {texts!r}")
    buttons = {(a.name or "").replace("&", ""): a for a in walk(box)
               if a.getRoleName() == "push button"}
    whole = screen()
    if not inside(extents(box), whole):
        failures.append(f"the box {extents(box)} is not inside the screen {whole}")
    for want in (("Yes", "はい"), ("No", "いいえ")):
        button = next((b for n, b in buttons.items() if n.startswith(want)), None)
        if button is None or not button.getState().contains(pyatspi.STATE_SHOWING):
            failures.append(f"no {want[0]} button shows: {sorted(buttons)}")
        elif not inside(extents(button), whole):
            failures.append(f"the {want[0]} button {extents(button)} is off the screen {whole}")
    if not centre_within(extents(box), extents(frame_of(app))):
        failures.append(f"the box {extents(box)} is not over the window "
                        f"{extents(frame_of(app))}")
    # The whole path, escaped, in the details the box opens on request.
    details = next((b for n, b in buttons.items() if n.startswith(("Show Details", "詳細"))),
                   None)
    if details is None:
        failures.append(f"no details button: {sorted(buttons)}")
        return
    details.queryAction().doAction(0)
    text = wait_for(lambda: next(
        (a for a in walk(box) if a.getRoleName() == "text"
         and a.queryText().getText(0, -1)), None), 10)
    whole_path = text.queryText().getText(0, -1) if text else ""
    if "\\n範囲: 指定ﾌｫﾙﾀﾞのみ\\n方法: ごみ箱へ" + "\\n" * 60 + "x" not in whole_path:
        failures.append(f"the details do not hold the whole path, escaped: {whole_path!r}")
    shown = whole_path.split("\n")
    if shown[1:] != ["", shown[0] + "/a.bak", shown[0] + "/sub/b.bak"]:
        failures.append(f"the details do not list the files that would go: {whole_path!r}")


def press_enter(box, failures):
    if not wait_for(lambda: box.getState().contains(pyatspi.STATE_ACTIVE), 10):
        failures.append("the question is not the active window")
    pyatspi.Registry.generateKeyboardEvent(RETURN, None, pyatspi.KEY_SYM)


def ended(pid):
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().split()[2] == "Z"
    except FileNotFoundError:
        return True


def check_forged_question(pid, program, work, failures):
    app = the_application(pid)
    folder = os.path.join(work, FORGED)
    os.makedirs(os.path.join(folder, "sub"))
    for name in ("a.bak", "sub/b.bak", "keep.txt"):
        open(os.path.join(folder, name), "w").close()
    set_whole_tree_for_good(app, failures)

    env = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8")
    sender = subprocess.Popen([program, folder], env=env, stderr=subprocess.PIPE, text=True)
    box = wait_for(lambda: box_of(app) if any(
        (a.name or "").startswith("『") for a in walk(box_of(app))) else None)
    if not box:
        failures.append("no question about the forged folder")
        sender.kill()
        return
    check_question(app, box, failures)
    press_enter(box, failures)
    try:
        code = sender.wait(30)
    except subprocess.TimeoutExpired:
        failures.append("Enter did not close the question")
        sender.kill()
        return
    if code != 2:
        failures.append(f"the sender exited {code}, not 2: {sender.stderr.read()!r}")
    for name in ("a.bak", "sub/b.bak", "keep.txt"):
        if not os.path.exists(os.path.join(folder, name)):
            failures.append(f"{name} went on Enter")


def check_box_at_start(pid, program, work, failures):
    # The window's list is free once the first window is gone, so the next
    # start opens a window of its own and tells of its path there.
    os.kill(pid, signal.SIGTERM)
    if not wait_for(lambda: ended(pid), 30):
        failures.append("the first window did not end")
        return
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    start = subprocess.Popen([program, os.path.join(work, "nothing here")], env=env)
    try:
        app = the_application(start.pid)
        box = wait_for(lambda: box_of(app))
        if not box:
            failures.append("no box for a path that is not there")
            return
        frame = wait_for(lambda: frame_of(app))
        time.sleep(0.5)  # where the window manager would have moved either by now
        if not centre_within(extents(box), extents(frame)):
            failures.append(f"the box at start {extents(box)} is not over its window "
                            f"{extents(frame)}")
    finally:
        start.terminate()
        start.wait(30)


def main():
    pid = int(sys.argv[1])
    program = os.readlink(f"/proc/{pid}/exe")
    work = os.path.dirname(os.path.dirname(program))
    failures = []
    check_forged_question(pid, program, work, failures)
    check_box_at_start(pid, program, work, failures)
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
