// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

// The anchor of the start-up figure: an empty Qt window, shown, painted and
// idle, then it reports "idle" and quits, as bench_window startup does.
#include <QApplication>
#include <QWidget>

#include "bench/ShowUntilIdle.h"

namespace {}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(280, 218);  // the size of the program's window
  return ShowUntilIdle(app, window);
}
