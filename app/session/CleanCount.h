// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "cleaning/BatchRun.h"
#include "platform/interfaces/MessageBoxService.h"

class FileSystem;

// What a run of a path would remove, counted before the question about it
// by the dry run's walk, on a thread of its own: the window stays live, and
// the question shows the count as it grows. The count stops, and is waited
// for, when the object goes.
class CleanCount {
 public:
  CleanCount(FileSystem& fs, std::string pattern, const std::string& path, bool folderOnly);
  ~CleanCount();
  CleanCount(const CleanCount&) = delete;
  CleanCount& operator=(const CleanCount&) = delete;

  // The count as it stands, for the question.
  QuestionCount Now() const;

  // How long the question waits for the whole count before it takes Yes on
  // what has been counted so far.
  static constexpr std::chrono::seconds kWaitForAll{3};
  // The files the details list; a count of the rest follows them.
  static constexpr std::size_t kListedAtMost = 1000;

 private:
  // The walk's messages (a path gone meanwhile) are the run's to tell.
  class NoBoxes : public MessageBoxService {
   public:
    MsgAnswer Show(const Message&, MsgStyle style) override {
      return style.buttons == MsgButtons::kYesNo ? MsgAnswer::kNo : MsgAnswer::kOk;
    }
  };
  void Listed(const std::string& file);

  const std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
  std::atomic<bool> stop_{false};
  std::atomic<bool> done_{false};
  mutable std::mutex mutex_;  // guards the counts and the list
  std::size_t files_ = 0;
  std::size_t folders_ = 0;  // folders that hold a file that would go
  std::string lastFolder_;
  std::vector<std::string> listed_;
  NoBoxes boxes_;
  BatchRun run_;
  std::thread thread_;
};
