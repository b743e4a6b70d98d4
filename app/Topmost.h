// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// What SetTopmost does with a window.
enum class TopmostMode {
  kLeave,  // out of the top-most band (still above the windows that are not in it)
  kEnter,  // into the top-most band
  kRaise,  // to the top of the band it is in
};

// Keeps the window's place and size and shows it. False when there is no
// window to change, or for a value that is no mode.
bool SetTopmost(QWidget* window, TopmostMode mode);
