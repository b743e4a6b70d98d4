// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/MainWindowControls.h"

// Gives every control of the window the name and description a screen
// reader says of it, in the words of its hint. File1's description follows
// the scope selected, as its hint does.
void SetAccessibleNames(const MainWindowControls& c);
