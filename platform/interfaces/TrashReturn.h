// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>

#include "platform/interfaces/FileIdentity.h"
#include "platform/interfaces/Trash.h"

class FolderHandle;

// Why a file did or did not come back out of the trash.
enum class ReturnOutcome {
  kBack,        // it is in its place again, and its record is gone
  kPlaceTaken,  // something has its name in its folder now
  kFolderGone,  // its folder is not there any more
  kNotInTrash,  // the trash no longer holds that very file under its name
  kFailed,      // the system refused (another file system, no permission, a
                // trash folder not to be opened)
};

// The way back out of the trash for the files one run put there.
class TrashReturn {
 public:
  virtual ~TrashReturn() = default;
  // Moves `file` out of the trash into the held folder `into` under `name`,
  // if the trash still holds the very file `identity` names under its trash
  // name. Nothing in the folder is replaced; the record in info/ is removed
  // only once the file is back.
  virtual ReturnOutcome PutBack(const TrashedFile& file, const FileIdentity& identity,
                                const FolderHandle& into, const std::string& name) = 0;
  // Whether the trash may still hold the very file `identity` names under
  // its trash name: false only when it surely does not (its trash folder
  // or that name there is gone, or holds another file), as after another
  // tool put it back or removed it, or the trash was emptied.
  virtual bool StillHolds(const TrashedFile& file, const FileIdentity& identity) = 0;
};
