#include "cleaning/LeftBehind.h"

#include "platform/files/NativePath.h"
#include "util/Texts.h"

void LeftBehind::Add(StayReason reason, const std::string& folder, std::size_t files) {
  if (files == 0) return;
  if (count_ == 0) {
    firstReason_ = reason;
    firstFolder_ = folder;
  }
  // A run adds the files of one folder one after another.
  if (folders_ == 0 || folder != lastFolder_) {
    ++folders_;
    lastFolder_ = folder;
  }
  count_ += files;
}

QString LeftBehind::Message() const {
  QString text = QString::number(count_) + Texts::kFilesStayed + Texts::kCrLf +
                 Texts::kStayedReason + StayReasonText(firstReason_) + Texts::kCrLf +
                 Texts::kStayedFolder + ToDisplay(firstFolder_);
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
