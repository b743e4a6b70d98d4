// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <memory>
#include <string>

#include "cleaning/FolderOutcome.h"
#include "platform/interfaces/FileListView.h"
#include "platform/text/FilePattern.h"

class DeleteScope;
class FileSystem;
class FolderLines;
class FolderHandle;
class Trash;
struct TrashOutcome;

// The folder a path of a run stands for: the path itself when it is a
// folder, otherwise (a dropped file, a folder gone since it was collected)
// the folder that holds it.
std::string FolderStoodFor(const FileSystem& fs, const std::string& path);

struct RecordedFolder;
struct ReachedFolder;

// How the files of a run go.
enum class Removal { kTrash, kForGood };

// One entry of a run's list, reached and listed.
struct ReachedFolder {
  // The folder it stands for, as the file list keeps a path; empty when it
  // stands for no folder at all (nothing is shown or cleaned then).
  std::string path;
  // The folder itself, reached beneath the run's start without links; null
  // when it could not be.
  std::unique_ptr<FolderHandle> handle;
  // Its files the run's pattern matches, read from the handle, in the
  // listing's order.
  FileNames names = std::make_shared<const std::vector<std::string>>();
  // A folder its path still names that is not reached beneath the start
  // without links: it has become a link since the walk. It loses nothing.
  bool passedOver = false;
};

// A reached folder as the run's record gives it: for a trash run, with the
// start folder the undo reaches it from and which folder it must find there.
RecordedFolder RecordedFolderOf(const DeleteScope& scope, const ReachedFolder& folder,
                                Removal removal);

// Cleans the folders of one run, one at a time, the same way for the
// window, the command line and a dry run. Every folder is reached once,
// from the folder the run holds (DeleteScope), before its files are listed;
// right before they go, its path must still lead to it. Safe to share
// between threads: it keeps nothing of a folder.
class FolderCleaner {
 public:
  // `pattern` is the file list's ("*.bak;*.xlk"); empty, nothing is listed.
  FolderCleaner(const FileSystem& fs, const DeleteScope& scope, const std::string& pattern,
                Removal removal, bool dryRun);

  // The folder an entry of the run's list stands for, and its files.
  // `between` runs between batches of a long listing.
  ReachedFolder Reach(const std::string& entry, const std::function<void()>& between = {}) const;

  // Called before each file; false stops the folder there.
  using BeforeFile = std::function<bool()>;
  // Told of each file that went (or, in a dry run, would go), with what the
  // trash made of it (null when it went for good or nowhere).
  using FileGone = std::function<void(const std::string& name, TrashOutcome* moved)>;

  // Removes the listed files of a reached folder, in their order, into the
  // trash (opened into `trash` at its first use) or for good. A dry run
  // removes nothing and tells of what would go. Each file that went, and
  // each that stayed with its reason, goes on the run's record (`record`,
  // when there is one).
  FolderOutcome Clean(const ReachedFolder& folder, std::unique_ptr<Trash>& trash,
                      const BeforeFile& beforeFile, const FileGone& gone,
                      FolderLines* record = nullptr) const;

 private:
  const FileSystem& fs_;
  const DeleteScope& scope_;
  const bool listing_;
  const FilePattern pattern_;
  const Removal removal_;
  const bool dryRun_;
};
