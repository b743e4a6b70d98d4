#include "cleaning/LeftBehind.h"

#include "platform/text/ShownName.h"
#include "util/Texts.h"

void LeftBehind::Add(const FolderOutcome& outcome, const std::string& folder, bool first) {
  if (outcome.passedOver) ++passedOver_;
  if (outcome.stayed == 0) return;
  if (count_ == 0 || first) {
    firstReason_ = outcome.firstReason;
    firstFolder_ = folder;
  }
  // The same folder may come twice in a row: a folder gone by its turn
  // cleans the one that held it, again.
  if (folders_ == 0 || folder != lastFolder_) {
    ++folders_;
    lastFolder_ = folder;
  }
  count_ += outcome.stayed;
}

QString LeftBehind::Message() const {
  QString text = QString::number(count_) + Texts::kFilesStayed + Texts::kCrLf +
                 Texts::kStayedReason + StayReasonText(firstReason_) + Texts::kCrLf +
                 Texts::kStayedFolder + ShownName(firstFolder_);
  if (folders_ > 1) text += Texts::kStayedOtherFolders.arg(folders_ - 1);
  return text;
}

QString LeftBehind::PassedOverMessage() const {
  return Texts::kFoldersPassedOver.arg(QString::number(passedOver_));
}

QString StayReasonText(StayReason reason) {
  switch (reason) {
    case StayReason::kNoTrash:
      return Texts::kReasonNoTrash;
    case StayReason::kTrashNotOwn:
      return Texts::kReasonTrashNotOwn;
    case StayReason::kPermissionDenied:
      return Texts::kReasonPermission;
    case StayReason::kReadOnly:
      return Texts::kReasonReadOnly;
    case StayReason::kInUse:
      return Texts::kReasonInUse;
    case StayReason::kNoSpace:
      return Texts::kReasonNoSpace;
    default:
      return Texts::kReasonOther;
  }
}
