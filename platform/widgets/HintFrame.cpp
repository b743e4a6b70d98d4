// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/HintFrame.h"

#include <QMouseEvent>

HintFrame::HintFrame(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
  setMouseTracking(true);
}

void HintFrame::mouseMoveEvent(QMouseEvent* event) {
  // A move over a control inside the frame belongs to that control.
  if (!childAt(event->position().toPoint())) Q_EMIT MouseMove();
  QGroupBox::mouseMoveEvent(event);
}
