// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>

#include "platform/interfaces/FileIdentity.h"
#include "platform/interfaces/StayReason.h"

class FolderHandle;

// One file the trash took, with what is needed to bring it back: the trash
// folder (its files/ and info/ hold the file and its record), the name under
// which both hold it, and where it came from.
struct TrashedFile {
  std::string trashFolder;   // absolute, e.g. ~/.local/share/Trash or /mnt/.Trash-1000
  std::string trashName;     // files/<trashName> and info/<trashName>.trashinfo
  std::string originalPath;  // absolute, as it was when it went
};

struct TrashOutcome {
  StayReason reason = StayReason::kNone;
  TrashedFile file;       // set when the file went
  FileIdentity identity;  // which file went, as the trash holds it (a move keeps it)
  bool Moved() const { return reason == StayReason::kNone; }
};

// The files of one held folder on their way to the trash.
class TrashFolder {
 public:
  virtual ~TrashFolder() = default;
  // Moves the file `name` of the folder, a file or a link (never a folder),
  // into the trash of its file system. Nothing is copied and nothing is
  // deleted for good: a file no trash can take stays, and the outcome says why.
  virtual TrashOutcome Move(const std::string& name) = 0;
  // Why no file of this folder can go (no trash for its file system, say),
  // kNone when they can: what a run that only looks is told.
  virtual StayReason Refusal() const = 0;
};

// The trash as one run uses it: which trash serves a file system is found
// once per run, not per file.
class Trash {
 public:
  virtual ~Trash() = default;
  // The folder held by `folder`, whose path is `folderPath` (an absolute
  // path that reached it when it was opened; used for its record only).
  virtual std::unique_ptr<TrashFolder> From(const FolderHandle& folder,
                                            const std::string& folderPath) = 0;
};
