#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
# SPDX-License-Identifier: GPL-3.0-or-later

"""Hands paths to the running window as other starts of the program do and
answers its questions over the AT-SPI bus, as a user (or a screen reader's
user) answers them: three starts made during a run wait for it, each is
asked in the order it came, and each exits with the outcome of its own
path; いいえ leaves its folder whole.

    check-handover.py PID
"""
import os
import re
import subprocess
import sys
import time

import pyatspi

from atspi_window import the_application, walk


def question_about(app, path, timeout=60):
    """The question box that names path, once it shows."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            for a in walk(app):
                if a.getRoleName() in ("alert", "dialog") and any(
                        "『" + path + "』" in (c.name or "") for c in walk(a)):
                    return a
        except Exception:  # a box closing meanwhile
            pass
        time.sleep(0.1)
    return None


def press(box, yes, timeout=60):
    """Presses Yes or No once it may be pressed: Yes waits for the count of
    what would go, or for a few seconds of it."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            for a in walk(box):
                name = (a.name or "").replace("&", "")
                if (a.getRoleName() == "push button"
                        and name.startswith(("Yes", "はい") if yes else ("No", "いいえ"))
                        and a.getState().contains(pyatspi.STATE_ENABLED)):
                    a.queryAction().doAction(0)
                    return True
        except Exception:  # the box laying itself out again meanwhile
            pass
        time.sleep(0.1)
    return False


def caption(app):
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.getRoleName() == "frame":
            return child.name or ""
    return ""


def main():
    pid = int(sys.argv[1])
    program = os.readlink(f"/proc/{pid}/exe")
    work = os.path.dirname(os.path.dirname(program))
    app = the_application(pid)
    failures = []

    # A run long enough to start three more during it.
    big = os.path.join(work, "big")
    for i in range(20000):
        os.makedirs(os.path.join(big, f"f{i}"))
        open(os.path.join(big, f"f{i}", "x.bak"), "w").close()
    small = {}
    for name in ("b", "c", "d"):
        small[name] = os.path.join(work, name)
        os.makedirs(os.path.join(small[name], "sub"))
        for f in ("x.bak", "sub/y.bak", "keep.txt"):
            open(os.path.join(small[name], f), "w").close()

    env = dict(os.environ, LANG="C.UTF-8", LC_ALL="C.UTF-8")

    def start(path):
        return subprocess.Popen([program, path], env=env, stderr=subprocess.PIPE, text=True)

    first = start(big)
    box = question_about(app, big)
    if not box or not press(box, True):
        sys.exit("no question about the first path, or no はい on it")
    senders = {}
    for name in ("b", "c", "d"):
        senders[name] = start(small[name])
        time.sleep(0.1)  # one after the other, so that their order is known
    deadline = time.monotonic() + 30
    while "3" not in caption(app) and time.monotonic() < deadline:
        time.sleep(0.05)
    if not caption(app).endswith("(待ち3件)"):
        failures.append(f"the caption does not count three waiting: {caption(app)!r}")

    answers = {"b": True, "c": False, "d": True}
    for name in ("b", "c", "d"):
        box = question_about(app, small[name])
        if not box:
            failures.append(f"no question about {name}")
            continue
        for other in ("b", "c", "d"):
            done = senders[other].poll() is not None
            if (other < name) != done:
                failures.append(f"at {name}'s question, {other} has {'' if done else 'not '}ended")
        if not press(box, answers[name]):
            failures.append(f"no button to answer {name}")
        senders[name].wait(60)

    expected = {"b": 0, "c": 2, "d": 0}
    if first.wait(60) != 0:
        failures.append(f"the first start exited {first.returncode}: {first.stderr.read()}")
    for name, sender in senders.items():
        err = sender.stderr.read()
        if sender.returncode != expected[name]:
            failures.append(f"{name} exited {sender.returncode}, not {expected[name]}: {err!r}")
        want = ("not cleaned: the window's question was answered No" if name == "c" else
                "files removed: 2, files that stayed: 0, folders visited: 2")
        if want not in err:
            failures.append(f"{name} said {err!r}")
        # A sender whose path was cleaned names the run's record, which the
        # history of the command line finds with the file it removed.
        record = re.search(r"\(record ([0-9-]+)\)", err)
        if (record is not None) != (name != "c"):
            failures.append(f"{name}'s line names {'a' if record else 'no'} record: {err!r}")
        elif record:
            history = subprocess.run([program, "--history", record.group(1)], env=env,
                                     capture_output=True, text=True)
            listed = set(history.stdout.splitlines())
            if listed != {"in-trash\t" + os.path.join(small[name], f) for f in ("x.bak", "sub/y.bak")}:
                failures.append(f"{name}'s record lists {history.stdout!r} ({history.stderr!r})")
        left = os.path.exists(os.path.join(small[name], "x.bak"))
        if left != (name == "c"):
            failures.append(f"{name}'s x.bak is {'still there' if left else 'gone'}")
        if not os.path.exists(os.path.join(small[name], "keep.txt")):
            failures.append(f"{name}'s keep.txt is gone")
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
