// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>

#include "platform/interfaces/MessageBoxService.h"

class QMessageBox;
class QWidget;

// QMessageBox, owned by the given window, every box with the same title.
class QtMessageBoxService : public MessageBoxService {
 public:
  explicit QtMessageBoxService(const QString& title) : title_(title) {}
  void SetOwner(QWidget* owner) { owner_ = owner; }
  MsgAnswer Show(const Message& message, MsgStyle style) override;
  MsgAnswer Ask(const PathQuestion& question) override;
  void CloseOpenBox() override;

 private:
  // Shows the box made ready, as the innermost open one; the button pressed.
  int Run(QMessageBox& box);

  QString title_;
  QWidget* owner_ = nullptr;
  QPointer<QMessageBox> open_;  // the innermost box that shows
};
