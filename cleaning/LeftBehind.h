// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>

#include "cleaning/FolderOutcome.h"
#include "platform/interfaces/Message.h"
#include "platform/interfaces/StayReason.h"

// The files a run could not remove, told once at its end: how many, and why
// the first one stayed and in which folder; and the folders of its list it
// passed over because they had become links.
class LeftBehind {
 public:
  void Clear() { *this = LeftBehind(); }
  // What became of the files of `folder`: those that stayed, and the
  // folder itself when it was passed over. The first folder told of is the
  // one named, unless a later one says it comes `first`.
  void Add(const FolderOutcome& outcome, const std::string& folder, bool first = false);

  std::size_t Count() const { return count_; }
  // The message of the end of the run; only when Count() is not 0.
  Message StayedMessage() const;

  std::size_t PassedOverCount() const { return passedOver_; }
  // Its message, told once after the other; only when PassedOverCount() is
  // not 0.
  Message PassedOverMessage() const;

 private:
  std::size_t count_ = 0;
  std::size_t passedOver_ = 0;
  std::size_t folders_ = 0;  // the folders those files stayed in
  StayReason firstReason_ = StayReason::kNone;
  std::string firstFolder_;
  std::string lastFolder_;
};

// The reason as the user reads it.
MessageId StayReasonMessage(StayReason reason);
