// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cleaning/FolderCleaner.h"

#include <cerrno>
#include <vector>

#include "cleaning/DeleteScope.h"
#include "cleaning/record/RunRecorder.h"
#include "platform/files/NativePath.h"
#include "platform/files/PathText.h"
#include "platform/files/StayReasonFromErrno.h"
#include "platform/interfaces/FileSystem.h"
#include "platform/interfaces/Trash.h"
#include "util/CommonUtil.h"

std::string FolderStoodFor(const FileSystem& fs, const std::string& path) {
  return fs.IsFolder(path) ? path : SplitAtLast(path, kPathSeparator, true);
}

RecordedFolder RecordedFolderOf(const DeleteScope& scope, const ReachedFolder& folder,
                                Removal removal) {
  if (removal != Removal::kTrash || !folder.handle) return {folder.path, {}, {}, {}};
  return {folder.path, scope.RootPath(), scope.Below(folder.path), folder.handle->Identity()};
}

FolderCleaner::FolderCleaner(const FileSystem& fs, const DeleteScope& scope,
                             const std::string& pattern, Removal removal, bool dryRun)
    : fs_(fs),
      scope_(scope),
      listing_(!pattern.empty()),
      pattern_(pattern),
      removal_(removal),
      dryRun_(dryRun) {}

ReachedFolder FolderCleaner::Reach(const std::string& entry,
                                   const std::function<void()>& between) const {
  ReachedFolder folder;
  // Reached first as the entry itself, which it is for nearly every entry:
  // a folder opened beneath the start is a folder, and nothing else needs
  // to look at its path.
  folder.path = NormalizeFolderPath(entry);
  folder.handle = scope_.Open(folder.path);
  if (!folder.handle) {
    const std::string stoodFor = FolderStoodFor(fs_, entry);
    if (stoodFor == entry) {
      // A folder by its path, but not one beneath the start without links.
      folder.passedOver = scope_.Held();
      return folder;
    }
    folder.path = NormalizeFolderPath(stoodFor);
    folder.handle = scope_.Open(folder.path);
    // The folder that holds it is no folder either, or lies outside.
    if (!folder.handle) {
      if (!fs_.IsFolder(folder.path)) folder.path.clear();
      return folder;
    }
  }
  if (!listing_) return folder;

  // Matched while the folder is read: a name the pattern leaves out is never
  // copied, and a link is followed only for a name that matches.
  auto names = folder.handle->ListFiles(
      between, [this](std::string_view name) { return pattern_.Matches(name); });
  if (names) folder.names = std::make_shared<const std::vector<std::string>>(std::move(*names));
  return folder;
}

FolderOutcome FolderCleaner::Clean(const ReachedFolder& folder, std::unique_ptr<Trash>& trash,
                                   const BeforeFile& beforeFile, const FileGone& gone,
                                   FolderLines* record) const {
  FolderOutcome outcome;
  outcome.passedOver = folder.passedOver;
  if (dryRun_) record = nullptr;  // a run that only looks is no run
  if (!folder.handle || folder.names->empty()) return outcome;
  // Its path must still lead to it: a folder moved away since it was
  // reached, its place taken by a link, loses nothing. One that has simply
  // gone has nothing left to lose.
  if (!folder.handle->IsReachedBy(folder.path)) {
    outcome.passedOver = fs_.IsFolder(folder.path);
    return outcome;
  }
  // The trash moves each file out of the folder reached, never by its path.
  std::unique_ptr<TrashFolder> toTrash;
  if (removal_ == Removal::kTrash) {
    if (!trash) trash = fs_.OpenTrash();
    toTrash = trash->From(*folder.handle, folder.path);
  }
  for (const std::string& name : *folder.names) {
    if (beforeFile && !beforeFile()) {
      outcome.stopped = true;
      break;
    }
    TrashOutcome moved;
    StayReason reason = StayReason::kNone;
    if (dryRun_) {
      // A run that only looks knows whether the trash would take them.
      if (toTrash) reason = toTrash->Refusal();
    } else if (toTrash) {
      moved = toTrash->Move(name);
      reason = moved.reason;
    } else if (!folder.handle->DeleteFile(name)) {
      reason = StayReasonFromErrno(errno);
    }
    if (reason != StayReason::kNone) {
      // A file stayed only when it is still there: one that went by itself
      // or became a folder meanwhile did not, whatever stopped its removal.
      if (!dryRun_ && FileStayed(reason) && !folder.handle->HoldsFile(name))
        reason = StayReason::kGone;
      outcome.NotGone(reason);
      if (record && FileStayed(reason)) record->Stayed(name, reason);
      continue;
    }
    ++outcome.removed;
    if (record) record->Removed(name, toTrash ? &moved : nullptr);
    if (gone) gone(name, toTrash && !dryRun_ ? &moved : nullptr);
  }
  return outcome;
}
