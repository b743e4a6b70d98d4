// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <cstdio>

#include "bench/IdleProbe.h"
#include "bench/PeakMemory.h"

// What an anchor of the start-up figure does once it has built its window:
// shows it, and once it is shown, painted and idle, reports "idle" and its
// peak memory and quits, as bench_window startup does.
inline int ShowUntilIdle(QApplication& app, QWidget& window) {
  PaintWatch paints;
  window.installEventFilter(&paints);
  window.show();
  IdleProbe shown(
      [&] { return paints.painted && window.windowHandle() && window.windowHandle()->isExposed(); },
      [] {
        std::printf("idle\n");
        PrintPeakMemory();
        std::fflush(stdout);
        QApplication::quit();
      });
  shown.Arm();
  return app.exec();
}
