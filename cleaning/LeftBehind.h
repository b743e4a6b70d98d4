#pragma once

#include <QString>
#include <cstddef>
#include <string>

#include "platform/files/StayReason.h"

// The files a run could not remove, told once at its end: how many, and why
// the first one stayed and in which folder; and the folders of its list it
// passed over because they had become links.
class LeftBehind {
 public:
  void Clear() { *this = LeftBehind(); }
  // A file of `folder` that stayed for `reason`.
  void Add(StayReason reason, const std::string& folder, std::size_t files = 1);

  // A folder of the run's list that its path no longer led to, beneath the
  // run's start and without links, when its files were to go.
  void PassedOver() { ++passedOver_; }

  std::size_t Count() const { return count_; }
  // The message of the end of the run; only when Count() is not 0.
  QString Message() const;

  std::size_t PassedOverCount() const { return passedOver_; }
  // Its message, told once after the other; only when PassedOverCount() is
  // not 0.
  QString PassedOverMessage() const;

 private:
  std::size_t count_ = 0;
  std::size_t passedOver_ = 0;
  std::size_t folders_ = 0;  // the folders those files stayed in
  StayReason firstReason_ = StayReason::kNone;
  std::string firstFolder_;
  std::string lastFolder_;
};

// The reason as the user reads it.
QString StayReasonText(StayReason reason);
