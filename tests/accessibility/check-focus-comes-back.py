#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks over the AT-SPI bus, as a screen reader finds it, that the focus
comes back to the control that had it after each thing that takes it away
for a while: the folder chooser closed with Escape, a run on the folder it
chose, the undo of that run, a box, the question for a path handed over by
another start (answered No, and Yes with its run); and that a box and the
question open with the focus on their default button alone, named.

    check-focus-comes-back.py PID
"""
import os
import subprocess
import sys

from atspi_window import (KEY_ESCAPE, KEY_O, KEY_RETURN, KEY_TAB, KEY_V, KEY_Z, chooser_field,
                          focused, press, the_application, top_level, wait_for, walk)


def control(app, role, name):
    return wait_for(lambda: next((a for a in walk(app) if a.getRoleName() == role
                                  and a.name == name), None), what=f"the {role} {name}")


def main():
    pid = int(sys.argv[1])
    work = os.path.dirname(os.path.dirname(os.readlink(f"/proc/{pid}/exe")))
    program = os.path.join(work, "bin", "baksweep")
    app = the_application(pid)
    failures = []

    def focus_is(where, after):
        try:
            wait_for(lambda: focused(app) == where, timeout=30, what=f"the focus after {after}")
        except SystemExit:
            failures.append(f"after {after} the focus is on {focused(app)}, not {where}")
            print(failures[-1], file=sys.stderr)

    def tab_back_to(role, name):
        press(KEY_TAB, shift=True)
        focus_is((role, name), f"Shift+Tab to {name}")

    focus_is(("list", "拡張子リスト"), "the window opened")

    folder = os.path.join(work, "chosen")
    os.makedirs(folder)
    bak = os.path.join(folder, "a.bak")
    open(bak, "w").close()

    control(app, "check box", "ごみ箱へ").queryComponent().grabFocus()
    focus_is(("check box", "ごみ箱へ"), "the focus was given to ごみ箱へ")
    press(KEY_O, control=True)
    chooser_field(app)
    press(KEY_ESCAPE)
    focus_is(("check box", "ごみ箱へ"), "Escape in the folder chooser")

    press(KEY_O, control=True)
    entry = chooser_field(app)
    entry.queryEditableText().setTextContents(folder)
    press(KEY_RETURN)
    wait_for(lambda: not os.path.exists(bak), what="the chosen folder's run")
    focus_is(("check box", "ごみ箱へ"), "the run on the chosen folder")

    press(KEY_Z, control=True)
    wait_for(lambda: os.path.exists(bak), what="the undo")
    focus_is(("check box", "ごみ箱へ"), "the undo")

    # Nothing on the clipboard: a box says that the path was not found.
    tab_back_to("list", "ﾌｧｲﾙ一覧")
    press(KEY_V, control=True)
    top_level(app, "alert")
    focus_is(("push button", "OK"), "the box opened")
    press(KEY_RETURN)
    focus_is(("list", "ﾌｧｲﾙ一覧"), "the box closed")

    tab_back_to("radio button", "以下すべて")
    for answer in ("いいえ", "はい"):
        sender = subprocess.Popen([program, folder], stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        # A path too long for the box is shortened in its middle; its end stays.
        box = top_level(app, "alert", "/chosen』")
        default = wait_for(lambda: (f := focused(app)) and f[0] == "push button" and f,
                           timeout=30, what="the question's focused button")
        if default not in wait_for(lambda: [(a.getRoleName(), a.name) for a in walk(box)]):
            failures.append(f"the question opened with the focus on {default}")
        wanted = (answer, "Yes" if answer == "はい" else "No")

        def pressed():
            # The box's line grows while it counts, and its parts may be made
            # anew meanwhile: a button that has gone is looked up again.
            button = next(a for a in walk(box) if a.getRoleName() == "push button"
                          and a.name.replace("&", "").startswith(wanted))
            button.queryAction().doAction(0)
            return True
        wait_for(pressed, what=f"the question's {answer} to be pressed")
        sender.wait(60)
        # The next question is not taken for this one while it goes.
        wait_for(lambda: not any(app.getChildAtIndex(i).getRoleName() == "alert"
                                 for i in range(app.childCount)), what="the question to close")
        focus_is(("radio button", "以下すべて"), f"the question answered {answer}")
    if os.path.exists(bak):
        failures.append("the run after はい left a.bak")

    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
