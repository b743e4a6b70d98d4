#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
# SPDX-License-Identifier: GPL-3.0-or-later
"""A trash run, the program closed and started again, and the run put back
from its history, as a user (or a screen reader's user) does it over the
AT-SPI bus: Ctrl+H opens the history, its newest run lists the run's files
as in the trash, 元に戻す brings them back into their folders, and the list
then says so.

    check-history.py PID
"""
import os
import signal
import subprocess
import sys
import time

import pyatspi
from atspi_window import KEY_H, press, the_application, top_level, wait_for, walk


def gone(pid):
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().split(") ", 1)[1].startswith("Z")
    except FileNotFoundError:
        return True


def answer_yes(app, path):
    box = top_level(app, "alert", "『" + path)

    def pressed():
        # The box's parts may be made anew while it opens: a button that has
        # gone before it was pressed is looked up again.
        yes = next(a for a in walk(box) if a.getRoleName() == "push button"
                   and (a.name or "").replace("&", "").startswith(("はい", "Yes")))
        yes.queryAction().doAction(0)
        return True
    wait_for(pressed, what="the question's はい to be pressed")


def named(window, roles, name):
    return wait_for(lambda: next(a for a in walk(window) if a.getRoleName() in roles
                                 and a.name == name), what=f"the {roles} {name!r}")


def texts(table):
    return [a.name or "" for a in walk(table) if a is not table]


def main():
    pid = int(sys.argv[1])
    program = os.readlink(f"/proc/{pid}/exe")
    work = os.path.dirname(os.path.dirname(program))
    app = the_application(pid)

    tree = os.path.join(work, "tree")
    os.makedirs(os.path.join(tree, "sub"))
    files = ("a.bak", "sub/b.bak")
    for name in files + ("keep.txt",):
        with open(os.path.join(tree, name), "w") as f:
            f.write(name)

    # The trash run: a start of the program hands the folder over.
    sender = subprocess.Popen([program, tree], stderr=subprocess.PIPE, text=True)
    answer_yes(app, tree)
    if sender.wait(60) != 0:
        sys.exit(f"the run did not go: {sender.stderr.read()!r}")
    if any(os.path.exists(os.path.join(tree, name)) for name in files):
        sys.exit("the run left its files")

    # Closed, as a logout closes it, and started again.
    os.kill(pid, signal.SIGTERM)
    wait_for(lambda: gone(pid), what="the first window to close")
    shown = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                 QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    again = subprocess.Popen([program], cwd=os.path.join(work, "folder"), env=shown,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        app = the_application(again.pid)
        top_level(app, "frame", "")
        wait_for(lambda: any(a.getState().contains(pyatspi.STATE_ACTIVE) for a in walk(app)
                             if a.getRoleName() == "frame"), what="the window to be active")
        press(KEY_H, control=True)
        history = top_level(app, "frame", "処理したﾌｧｲﾙ")
        listed = named(history, ("table", "tree table"), "処理したﾌｧｲﾙ")
        wanted = [os.path.join(tree, name) for name in files]
        wait_for(lambda: all(path in texts(listed) for path in wanted)
                 and texts(listed).count("ごみ箱にあります") == len(wanted),
                 what="the run's files as in the trash")
        named(history, ("push button",), "元に戻す").queryAction().doAction(0)
        wait_for(lambda: all(os.path.exists(path) for path in wanted),
                 what="the files back in their folders")
        for path in wanted:
            with open(path) as f:
                if f.read() != os.path.relpath(path, tree):
                    sys.exit(f"{path} came back with other contents")
        wait_for(lambda: texts(listed).count("元に戻しました") == len(wanted),
                 what="the history to say the files are back")
    finally:
        again.terminate()
        again.wait(30)
    return 0


if __name__ == "__main__":
    sys.exit(main())
