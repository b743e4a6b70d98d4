// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

// What a screen reader is told of a line the status bar shows: a
// notification inside the bar, which Orca speaks, without a role name and
// after what it is reading, when it shows. A label's text that changes is
// heard only while the label has the focus, and the bar never takes it.
//
// It takes no room and no focus; it is there for assistive technology alone.
class StatusNotice : public QWidget {
  Q_OBJECT

 public:
  explicit StatusNotice(QWidget* parent);

  // Told once a window of the program is in front with no box over it: a
  // line said while a box or the folder chooser is still open would be cut
  // off by the window coming back, and a box that carries the line says it
  // already.
  // A newer line replaces one that waits.
  void Say(const QString& line);

 private:
  void SayWhenClear();

  QString waiting_;
};
