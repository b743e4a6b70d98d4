#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
# SPDX-License-Identifier: GPL-3.0-or-later

"""Runs Debian's Orca as the screen reader of a test's own desktop, writing
what it would speak, and why, to a log that is readable line by line while
it runs:

    orca-with-log.py LOG PREFS_FOLDER

Orca's own start-up refuses to run beside any other Orca of the same user
and writes its log in blocks; this starts Orca's main loop directly, with
its preferences in PREFS_FOLDER, so that a user's own Orca and this one
never meet.
"""
import sys

from orca import debug

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1, encoding="utf-8")

from orca import orca  # noqa: E402 (the log is set before Orca starts)

orca.getSettingsManager().activate(sys.argv[2], {})
sys.exit(orca.main())
