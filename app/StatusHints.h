// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include "app/MainWindowControls.h"

// The status-bar hints of the window. Each handler sets the bar's text and
// does nothing else; no hint is ever cleared, so the bar keeps the last one
// until another replaces it. The radio buttons, Check1, the cancel button,
// the bar itself and the window's background set none.
class StatusHints : public QObject {
 public:
  // Wires the handlers to the controls' events. Lives as long as the window
  // that is its parent.
  StatusHints(const MainWindowControls& controls, QObject* parent);

  void Text1_MouseMove();
  void List1_MouseMove();
  void Frame1_MouseMove();
  void Option1_Click(int index);
  void File1_MouseMove();
  void ShowMethodHint();

  // A run's line is on the bar. The pointer that dropped the folder is
  // still over File1, and its File1 hint would replace the line at the
  // slightest move: while the pointer stays on File1, it does not.
  void HoldOverFile1();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Show(const QString& hint);

  MainWindowControls c_;
  bool holdOverFile1_ = false;
};
