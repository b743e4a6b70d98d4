// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGroupBox>

// A captioned group frame (Frame1) that reports mouse moves over its own
// surface: its border, its caption and the space around its controls.
class HintFrame : public QGroupBox {
  Q_OBJECT

 public:
  HintFrame(const QString& title, QWidget* parent = nullptr);

 Q_SIGNALS:
  void MouseMove();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
};
