// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>
#include <mutex>

// Standard error of a run without a window: whole messages, each line after
// the program's name, and on a terminal one progress line beneath them that
// is rewritten in place. Every thread writes through it, so a message never
// lands in the middle of the progress line.
class ErrorOutput {
 public:
  ErrorOutput();

  // Whether standard error is a terminal (only then is there a progress
  // line).
  bool Terminal() const { return terminal_; }

  // A message of one line or more (LF between them).
  void Message(const QString& text);
  // Puts `line` in place of the progress line; nothing when it has not
  // changed, or when standard error is no terminal.
  void Progress(const QString& line);
  void ClearProgress();
  // Runs `write` with the progress line cleared, for output that goes to
  // the same terminal; the next Progress() draws it again.
  void WithoutProgress(const std::function<void()>& write);

 private:
  void ClearProgressLocked();

  const bool terminal_;
  std::mutex mutex_;
  QString shown_;  // the progress line on the terminal now, if any
};
