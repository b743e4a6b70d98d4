// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class ErrorOutput;

// How far a run has come, on one line of a terminal: drawn once the run has
// taken about a second, rewritten a few times a second from `line`, and
// cleared when it ends. Nothing at all when standard error is no terminal.
class ProgressLine {
 public:
  ProgressLine(ErrorOutput& errors, std::function<QString()> line);
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

 private:
  void Draw();

  ErrorOutput& errors_;
  const std::function<QString()> line_;
  std::mutex mutex_;
  std::condition_variable ended_;
  bool ending_ = false;
  std::thread drawer_;
};
