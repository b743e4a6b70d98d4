#pragma once

class QWidget;

// Puts a window into (mode 1) or out of (mode 0) the top-most band, or to the
// top of its band (mode 2), keeping its place and size and showing it.
// Returns non-zero on success, 0 for any other mode.
long SetTopmost(QWidget* window, int mode);
