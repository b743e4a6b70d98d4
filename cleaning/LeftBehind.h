#pragma once

#include <QString>
#include <cstddef>
#include <string>

#include "platform/files/StayReason.h"

// The files a run could not remove, told once at its end: how many, and why
// the first one stayed and in which folder.
class LeftBehind {
 public:
  void Clear() { *this = LeftBehind(); }
  // A file of `folder` that stayed for `reason`.
  void Add(StayReason reason, const std::string& folder, std::size_t files = 1);

  std::size_t Count() const { return count_; }
  // The message of the end of the run; only when Count() is not 0.
  QString Message() const;

 private:
  std::size_t count_ = 0;
  StayReason firstReason_ = StayReason::kNone;
  std::string firstFolder_;
};

// The reason as the user reads it.
QString StayReasonText(StayReason reason);
