#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
# SPDX-License-Identifier: GPL-3.0-or-later

"""Walks the program's window on the AT-SPI bus, as a screen reader does,
and checks that every control says what it is: its role, its name and its
description. Then selects 指定ﾌｫﾙﾀﾞのみ through the bus and checks that the
file list's description names the new scope.

    check-atspi-tree.py PID
"""
import sys
import time

from atspi_window import the_application, walk

FILE1_OPEN = "ﾌｫﾙﾀﾞ・ﾌｧｲﾙをﾄﾞﾗｯｸﾞﾄﾞﾛｯﾌﾟ(Ctrl+Oで選択、Ctrl+Vで貼り付け)すると"
FILE1_CLOSE = "を削除"
METHOD = "削除方法を指定"

# role, name, description of each control.
EXPECTED = [
    ("frame", "BakSweep", ""),
    ("panel", "削除方法", METHOD),
    ("radio button", "指定ﾌｫﾙﾀﾞのみ", METHOD),
    ("radio button", "以下すべて", METHOD),
    ("check box", "ごみ箱へ", METHOD),
    ("list", "ﾌｧｲﾙ一覧", FILE1_OPEN + "以下すべて" + FILE1_CLOSE),
    ("text", "登録する拡張子", "Enterで拡張子を登録"),
    ("list", "拡張子リスト", "削除する拡張子を選択(DELで削除)"),
    ("push button", "キャンセル", "処理を中断"),
    ("status bar", "ｽﾃｰﾀｽﾊﾞｰ", "ﾋﾝﾄと処理の結果を表示"),
    # What the status bar tells a screen reader of a result; unnamed until
    # the first result.
    ("notification", "", ""),
]
# The roles of controls a user works with: none of them may go unnamed.
CONTROL_ROLES = {"panel", "radio button", "check box", "list", "text", "push button",
                 "status bar"}


def controls(app):
    """Every accessible of the window but the list entries and scroll bars."""
    return [(a.getRoleName(), a.name, a.description, a) for a in walk(app)
            if a.getRoleName() not in ("application", "list item", "scroll bar", "label",
                                        "filler")]


def failures_of(app):
    failures = []
    found = controls(app)
    for role, name, description in EXPECTED:
        matches = [f for f in found if f[0] == role and f[1] == name]
        if len(matches) != 1:
            failures.append(f"{role} {name!r}: found {len(matches)} times")
        elif matches[0][2] != description:
            failures.append(f"{role} {name!r}: description {matches[0][2]!r}, not {description!r}")
    for role, name, _, _ in found:
        if role in CONTROL_ROLES and not name:
            failures.append(f"a {role} without a name")
    unexpected = {(r, n) for r, n, _, _ in found} - {(r, n) for r, n, _ in EXPECTED}
    for role, name in sorted(unexpected):
        failures.append(f"a {role} {name!r} that the check does not know")
    notice = next((f[3] for f in found if f[0] == "notification"), None)
    if notice is not None and notice.parent.getRoleName() != "status bar":
        # Orca reads a notification without its role name only there.
        failures.append(f"the notification lies in a {notice.parent.getRoleName()}")
    if failures:
        return failures

    # 指定ﾌｫﾙﾀﾞのみ selected through the bus, as a screen reader's user does.
    folder_only = next(f[3] for f in found if f[0] == "radio button" and f[1] == "指定ﾌｫﾙﾀﾞのみ")
    action = folder_only.queryAction()
    action.doAction(0)
    file1 = next(f[3] for f in found if f[0] == "list" and f[1] == "ﾌｧｲﾙ一覧")
    wanted = FILE1_OPEN + "指定ﾌｫﾙﾀﾞのみ" + FILE1_CLOSE
    deadline = time.monotonic() + 10
    while file1.description != wanted and time.monotonic() < deadline:
        time.sleep(0.1)
    if file1.description != wanted:
        failures.append(f"after 指定ﾌｫﾙﾀﾞのみ, the file list says {file1.description!r}")
    return failures


def main():
    failures = failures_of(the_application(int(sys.argv[1])))
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
