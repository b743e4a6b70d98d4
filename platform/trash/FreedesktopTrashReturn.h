// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <map>
#include <string>

#include "platform/interfaces/TrashReturn.h"
#include "platform/trash/TrashBin.h"

// The way back out of freedesktop.org trash folders: one rename from files/
// into the held folder, refusing to replace anything there, and then the
// record's removal from info/, all on descriptors. Each trash folder is
// opened once, and only when it, its files/ and its info/ are real folders
// of this user.
class FreedesktopTrashReturn : public TrashReturn {
 public:
  explicit FreedesktopTrashReturn(uid_t uid);
  FreedesktopTrashReturn(const FreedesktopTrashReturn&) = delete;
  FreedesktopTrashReturn& operator=(const FreedesktopTrashReturn&) = delete;

  ReturnOutcome PutBack(const TrashedFile& file, const FileIdentity& identity,
                        const FolderHandle& into, const std::string& name) override;
  bool StillHolds(const TrashedFile& file, const FileIdentity& identity) override;

 private:
  // A trash folder as the way back found it.
  struct Bin {
    TrashBin bin;       // holds nothing when it could not be had
    bool gone = false;  // not held because its files/ or its info/ is not there
  };
  // Whether the trash holds the file, as far as can be told.
  enum class Found { kThere, kGone, kUnknown };

  const Bin& BinFor(const std::string& trashFolder);
  Found Find(const TrashedFile& file, const FileIdentity& identity);

  uid_t uid_;
  const std::string runId_;
  std::map<std::string, Bin> bins_;
};
