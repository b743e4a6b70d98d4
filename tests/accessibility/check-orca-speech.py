#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads what Orca would speak, from its log, while the program's window is
used as a blind user uses it: the first control as the window opens, the
question for a path handed over by another start (its path, its scope, its
mode and the button that has the focus), the result line of the run that
follows, the result line of a run on a folder chosen with Ctrl+O, the
lines of Ctrl+Z (the undo of that run, then nothing left to undo), and the
line of the history window's undo of the first run, said while the history
is in front.

    check-orca-speech.py PID        (ORCA_LOG: Orca's log)
"""
import os
import re
import subprocess
import sys
import time

import pyatspi

from atspi_window import (KEY_DOWN, KEY_H, KEY_O, KEY_RETURN, KEY_Z, chooser_field, press,
                          the_application, top_level, wait_for, walk)

UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?:\{| voice=)", re.S)


class Speech:
    """What Orca has said so far, in order; `heard` moves past what a check
    has found, so that each check reads only what came after the last."""

    def __init__(self, log):
        self.log = log
        self.seen = 0

    def said(self):
        with open(self.log, encoding="utf-8", errors="replace") as f:
            return UTTERANCE.findall(f.read())

    def heard(self, wanted, what):
        """The first utterance after those already heard for which wanted()
        holds."""
        def find():
            said = self.said()
            for i in range(self.seen, len(said)):
                if wanted(said[i]):
                    self.seen = i + 1
                    return said[i]
            return None
        return wait_for(find, what=f"Orca to say {what}")


    def settle(self):
        """Waits until Orca has caught up with what the program told it, as
        a user waits to hear a window before typing into it: Orca drops the
        notifications that reach it while more than 50 events wait."""
        def quiet():
            size = os.path.getsize(self.log)
            time.sleep(1)
            return os.path.getsize(self.log) == size
        wait_for(quiet, what="Orca to catch up")


def is_line(utterance, line):
    """Whether Orca said line alone. Orca puts a full stop after a line that
    ends in a letter, for the pause a voice makes there."""
    return utterance in (line, line + ".")


def focused_button(box):
    for a in walk(box):
        if a.getRoleName() == "push button" and a.getState().contains(pyatspi.STATE_FOCUSED):
            return a
    return None


def main():
    pid = int(sys.argv[1])
    work = os.path.dirname(os.path.dirname(os.readlink(f"/proc/{pid}/exe")))
    program = os.path.join(work, "bin", "baksweep")
    app = the_application(pid)
    speech = Speech(os.environ["ORCA_LOG"])

    # The window opens with the focus on the extension list, read by its name.
    speech.heard(lambda s: s.startswith("拡張子リスト"), "the extension list as the window opens")

    # A folder handed over by another start: the question, then the run.
    handed = os.path.join(work, "handed")
    os.makedirs(os.path.join(handed, "sub"))
    for name in ("a.bak", "sub/b.bak", "keep.txt"):
        open(os.path.join(handed, name), "w").close()
    sender = subprocess.Popen([program, handed], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    # A path too long for the box is shortened in its middle; its end stays.
    question = speech.heard(lambda s: "/handed』" in s, "the question's path")
    for part in ("以下すべて", "ごみ箱へ"):
        if part not in question:
            sys.exit(f"the question was read without {part!r}: {question!r}")
    box = top_level(app, "alert", "/handed』")
    button = wait_for(lambda: focused_button(box), what="a focused button on the question")
    name = button.name
    spoken = speech.heard(lambda s: s.startswith(name + " "), f"the focused button {name!r}")
    if "push button" not in spoken and "ボタン" not in spoken:
        sys.exit(f"the focused button was read as {spoken!r}")
    def yes_pressed():
        # The box's line grows while it counts, and its parts may be made
        # anew meanwhile: a button that has gone is looked up again.
        yes = next(a for a in walk(box) if a.getRoleName() == "push button"
                   and a.name.replace("&", "").startswith(("はい", "Yes")))
        yes.queryAction().doAction(0)
        return True
    wait_for(yes_pressed, what="はい to be pressed")
    speech.heard(lambda s: is_line(s, "2個のﾌｫﾙﾀﾞの2個のﾌｧｲﾙをごみ箱へ(Ctrl+Z)"),
                 "the handed-over run's result line")
    sender.wait(60)

    # A folder chosen with Ctrl+O, its path typed and Enter pressed.
    chosen = os.path.join(work, "chosen")
    os.makedirs(chosen)
    for name in ("c.bak", "d.bak", "e.bak"):
        open(os.path.join(chosen, name), "w").close()
    press(KEY_O, control=True)
    entry = chooser_field(app)
    speech.settle()
    entry.queryEditableText().setTextContents(chosen)
    press(KEY_RETURN)
    speech.heard(lambda s: is_line(s, "1個のﾌｫﾙﾀﾞの3個のﾌｧｲﾙをごみ箱へ(Ctrl+Z)"),
                 "the chosen folder's result line")

    # Ctrl+Z puts that run back; a second one finds nothing left to put back.
    press(KEY_Z, control=True)
    speech.heard(lambda s: is_line(s, "3個のﾌｧｲﾙを元に戻しました"), "the undo's line")
    press(KEY_Z, control=True)
    speech.heard(lambda s: is_line(s, "元に戻すﾌｧｲﾙはありません"), "the line of nothing to undo")

    # The history (Ctrl+H): the handed-over run, the older of the two, put
    # back from there; its line is heard while the history is in front.
    press(KEY_H, control=True)
    history = wait_for(lambda: next((app.getChildAtIndex(i) for i in range(app.childCount)
                                     if app.getChildAtIndex(i).name == "履歴"), None),
                       what="the history window")
    speech.settle()
    press(KEY_DOWN)

    def undo_pressed():
        undo = next(a for a in walk(history) if a.getRoleName() == "push button"
                    and a.name.startswith("元に戻す")
                    and a.getState().contains(pyatspi.STATE_ENABLED))
        undo.queryAction().doAction(0)
        return True
    wait_for(undo_pressed, what="the history's 元に戻す to be pressed")
    speech.heard(lambda s: is_line(s, "2個のﾌｧｲﾙを元に戻しました"), "the history's undo line")
    return 0


if __name__ == "__main__":
    sys.exit(main())
