// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/MainWindowControls.h"

class WindowSession;

// Ctrl+H in the main window and a double click on its status line open the
// history of the runs, one window for the main window's life.
void WireHistory(const MainWindowControls& c, WindowSession& session);
