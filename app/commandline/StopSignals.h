// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <thread>

#include "platform/files/UniqueFd.h"

// SIGINT, SIGTERM and SIGHUP as a request to stop: the first one sets the
// flag the run reads between files, so the file under way finishes (its
// trash record and the file go together) and the summary is still told. A
// second signal of the same kind ends the program at once, by that signal,
// for a user who will not wait; one of another kind asks for nothing more.
//
// The signals are blocked and taken by a thread of their own, so it must be
// made before any other thread: threads started later inherit the block.
class StopSignals {
 public:
  explicit StopSignals(std::atomic<bool>& stop);
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The first signal taken, 0 for none.
  int Signal() const { return signal_.load(); }

 private:
  void Watch();

  std::atomic<bool>& stop_;
  std::atomic<int> signal_{0};
  UniqueFd signalFd_;
  UniqueFd endFd_;  // an eventfd that ends the watch
  std::thread watcher_;
};
