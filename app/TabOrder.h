// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/MainWindowControls.h"

// The order in which Tab walks the window: List1, Text1, Frame1 (which takes
// no focus), Option1(0), Option1(1), File1, StatusBar1 (no focus either),
// Check1, Command1. The two radio buttons are one stop, the selected one.
// The focus opens in List1, the first of them.
void SetTabOrder(const MainWindowControls& c);
