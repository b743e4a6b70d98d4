// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/session/CleanCount.h"

#include <utility>

namespace {

BatchOptions DryRun(bool folderOnly, const std::atomic<bool>* stop) {
  BatchOptions options;
  options.folderOnly = folderOnly;
  options.dryRun = true;
  options.stop = stop;
  return options;
}

}  // namespace

CleanCount::CleanCount(FileSystem& fs, std::string pattern, const std::string& path,
                       bool folderOnly)
    : run_(fs, boxes_, std::move(pattern), DryRun(folderOnly, &stop_)), thread_([this, path] {
        run_.Clean(path, [this](const std::string& file) { Listed(file); });
        done_ = true;
      }) {}

CleanCount::~CleanCount() {
  stop_ = true;
  thread_.join();
}

void CleanCount::Listed(const std::string& file) {
  // The list comes in the collection's order, a folder's files together.
  const std::string folder = file.substr(0, file.rfind('/'));
  const std::lock_guard lock(mutex_);
  ++files_;
  if (folders_ == 0 || folder != lastFolder_) {
    ++folders_;
    lastFolder_ = folder;
  }
  if (listed_.size() < kListedAtMost) listed_.push_back(file);
}

QuestionCount CleanCount::Now() const {
  // Read before the counts: a count read after the thread said it was done
  // is the whole count.
  const bool done = done_;
  const bool longEnough = std::chrono::steady_clock::now() - started_ >= kWaitForAll;
  const std::lock_guard lock(mutex_);
  const MessageId line = done         ? MessageId::kAskCounted
                         : longEnough ? MessageId::kAskCountOrMore
                                      : MessageId::kAskCounting;
  return {Message(line).With(files_).With(folders_), listed_, files_ - listed_.size(), done,
          done || longEnough};
}
