// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

#include "platform/interfaces/KeyCodes.h"
#include "platform/interfaces/TextInputView.h"

// A one-line text box (Text1) that reports its key-down events.
class TextBox : public QLineEdit, public TextInputView {
  Q_OBJECT

 public:
  explicit TextBox(QWidget* parent = nullptr);

  QString Text() const override { return text(); }
  // Qt also clears the undo history here.
  void SetText(const QString& text) override { setText(text); }

 Q_SIGNALS:
  void KeyDown(Key key, ShiftState shift);
  void MouseMove();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
};
