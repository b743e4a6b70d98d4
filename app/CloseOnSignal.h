#pragma once

class QWidget;

// Closes the window when the program is asked to end by SIGTERM or SIGINT
// (a desktop at logout, systemd, kill, Ctrl+C in a terminal), as a click on
// its close button would: the window's Unload runs and the list file is
// saved. Without this, Qt ends at once on those signals and saves nothing.
// Signals that arrive before the event loop runs are handled once it does.
void CloseOnSignal(QWidget* window);
