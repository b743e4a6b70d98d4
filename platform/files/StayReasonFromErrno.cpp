// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/StayReasonFromErrno.h"

#include <cerrno>

StayReason StayReasonFromErrno(int error) {
  switch (error) {
    case 0:
      return StayReason::kNone;
    case EACCES:
    case EPERM:
      return StayReason::kPermissionDenied;
    case EROFS:
      return StayReason::kReadOnly;
    case EBUSY:
    case ETXTBSY:
      return StayReason::kInUse;
    case ENOENT:
      return StayReason::kGone;
    case ENOSPC:
    case EDQUOT:
      return StayReason::kNoSpace;
    // A rename into a trash of another mount, or a folder that cannot hold
    // a trash: either way this file system has no trash for the file.
    case EXDEV:
      return StayReason::kNoTrash;
    case ENOTDIR:
    case EISDIR:
    case ELOOP:
      return StayReason::kFolderChanged;
    default:
      return StayReason::kOther;
  }
}
