// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <string>

#include "platform/files/UniqueFd.h"
#include "platform/interfaces/StayReason.h"
#include "platform/trash/RunMark.h"

// One trash folder, held open by the trash and by the way back alike: its
// files/ and info/, each a real folder of this user, and the mark of the
// run that holds it.
struct TrashBin {
  std::string folder;  // the trash folder itself, absolute
  UniqueFd files;
  UniqueFd info;
  RunMark mark;  // last: removed while files/ and info/ are still held
  bool Held() const { return files && info; }
};

enum class MissingFolders { kMake, kLeave };

// Holds files/ and info/ of the trash folder trashFd in `bin`, made 0700
// first where they are missing and `missing` says so. kNone when both are
// held; otherwise why not, and neither is held.
StayReason OpenBinFolders(int trashFd, uid_t uid, MissingFolders missing, TrashBin& bin);

// Why the folder `name` of parentFd is not a trash folder of `uid`'s: kTrashNotOwn
// when something is there that is a link or another user's, kNoTrash
// otherwise.
StayReason WhyNotOwnFolder(int parentFd, const char* name, uid_t uid);
