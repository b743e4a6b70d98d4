// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cleaning/LeftBehind.h"

#include <utility>

// Sums up, folder by folder, the files a run could not remove and words the result for the user.
// Add gathers the counts along with the first reason and its folder; the message methods only read
// them, so they are of use after the last Add.
void LeftBehind::Add(const FolderOutcome& outcome, const std::string& folder, bool first) {
  if (outcome.passedOver) ++passedOver_;
  // Comes after the passed-over count, so a folder where no file stayed still counts there.
  if (outcome.stayed == 0) return;
  // Reason and folder are replaced together, so the message never pairs one folder with another's
  // reason.
  if (count_ == 0 || first) {
    firstReason_ = outcome.firstReason;
    firstFolder_ = folder;
  }
  // The same folder may come twice in a row: a folder gone by its turn
  // cleans the one that held it, again.
  if (folders_ == 0 || folder != lastFolder_) {
    // Only neighbours are compared: A, A, B counts 2 folders, but A, B, A would count 3.
    ++folders_;
    lastFolder_ = folder;
  }
  count_ += outcome.stayed;
}

Message LeftBehind::StayedMessage() const {
  // The named folder is not among the others: with folders_ at 3, the message gets 2.
  Message folder = folders_ > 1 ? Message(MessageId::kStayedFolderAndOthers)
                                      .With(NameBytes{firstFolder_})
                                      .With(folders_ - 1)
                                : Message(MessageId::kStayedFolder).With(NameBytes{firstFolder_});
  return Message(MessageId::kFilesStayed)
      .With(count_)
      .Then(Message(MessageId::kStayedReason).With(StayReasonMessage(firstReason_)))
      .Then(std::move(folder));
}

Message LeftBehind::PassedOverMessage() const {
  return Message(MessageId::kFoldersPassedOver).With(passedOver_);
}

MessageId StayReasonMessage(StayReason reason) {
  switch (reason) {
    case StayReason::kNoTrash:
      return MessageId::kReasonNoTrash;
    case StayReason::kTrashNotOwn:
      return MessageId::kReasonTrashNotOwn;
    case StayReason::kPermissionDenied:
      return MessageId::kReasonPermission;
    case StayReason::kReadOnly:
      return MessageId::kReasonReadOnly;
    case StayReason::kInUse:
      return MessageId::kReasonInUse;
    case StayReason::kNoSpace:
      return MessageId::kReasonNoSpace;
    default:
      return MessageId::kReasonOther;
  }
}
