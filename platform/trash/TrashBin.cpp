// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/trash/TrashBin.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <utility>

#include "platform/files/OwnFolder.h"

// Opens the files and info folders of one trash folder as a pair, and turns a failure of either
// into the reason handed back to the caller.
StayReason OpenBinFolders(int trashFd, uid_t uid, MissingFolders missing, TrashBin& bin) {
  const auto open = missing == MissingFolders::kMake ? MakeOwnFolder : OpenOwnFolder;
  for (const auto& [name, fd] : {std::pair{"files", &bin.files}, std::pair{"info", &bin.info}}) {
    *fd = open(trashFd, name, uid);
    if (*fd) continue;
    // If info fails, files has already been opened into bin; resetting it keeps half a pair from
    // staying behind.
    bin.files.Reset();
    return WhyNotOwnFolder(trashFd, name, uid);
  }
  return StayReason::kNone;
}

StayReason WhyNotOwnFolder(int parentFd, const char* name, uid_t uid) {
  struct stat st;
  // The link itself is examined, not its target, so a link to this user's own folder still gives
  // kTrashNotOwn.
  if (fstatat(parentFd, name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
      (S_ISLNK(st.st_mode) || st.st_uid != uid))
    return StayReason::kTrashNotOwn;
  return StayReason::kNoTrash;
}
