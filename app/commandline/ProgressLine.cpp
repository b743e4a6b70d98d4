// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline/ProgressLine.h"

#include <chrono>

#include "app/commandline/ErrorOutput.h"

namespace {

// A short run says nothing but its summary.
constexpr auto kFirstDrawn = std::chrono::seconds(1);
// Often enough to see it move, seldom enough to cost nothing.
constexpr auto kRedrawn = std::chrono::milliseconds(250);

}  // namespace

ProgressLine::ProgressLine(ErrorOutput& errors, std::function<QString()> line)
    : errors_(errors), line_(std::move(line)) {
  if (errors_.Terminal()) drawer_ = std::thread([this] { Draw(); });
}

ProgressLine::~ProgressLine() {
  if (!drawer_.joinable()) return;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    ending_ = true;
  }
  ended_.notify_one();
  drawer_.join();
  errors_.ClearProgress();
}

void ProgressLine::Draw() {
  std::unique_lock<std::mutex> lock(mutex_);
  if (ended_.wait_for(lock, kFirstDrawn, [this] { return ending_; })) return;
  do {
    lock.unlock();
    errors_.Progress(line_());
    lock.lock();
  } while (!ended_.wait_for(lock, kRedrawn, [this] { return ending_; }));
}
