// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Closes the window when the program is asked to end by SIGTERM, SIGINT,
// SIGHUP or SIGQUIT (a desktop at logout, systemd, kill, Ctrl+C or Ctrl+\ in
// a terminal, the terminal closed), as a click on its close button would:
// the window's Unload runs and the list file is saved. A box or the folder
// chooser open then is answered first as its cancel button would answer it.
// Without this, Qt ends at once on those signals and saves nothing. Signals
// that arrive before the event loop runs are handled once it does.
void CloseOnSignal(QWidget* window);
