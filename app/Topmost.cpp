// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Topmost.h"

#include <QWidget>
#include <QWindow>

// QWidget::setWindowFlags would hide and re-create the window; the flag is
// changed on the native window instead, which the window manager applies to
// the mapped window as it stands.
bool SetTopmost(QWidget* window, TopmostMode mode) {
  if (!window) return false;
  QWindow* native = window->windowHandle();
  if (!native) return false;
  switch (mode) {
    case TopmostMode::kLeave:
      native->setFlag(Qt::WindowStaysOnTopHint, false);
      break;
    case TopmostMode::kEnter:
      native->setFlag(Qt::WindowStaysOnTopHint, true);
      break;
    case TopmostMode::kRaise:
      native->raise();
      break;
    default:
      return false;
  }
  if (!native->isVisible()) native->setVisible(true);
  return true;
}
