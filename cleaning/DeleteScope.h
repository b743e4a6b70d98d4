// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>

class FileSystem;
class FolderHandle;

// The folder a run may remove files in: the folder it started from, held
// open from the start. Every folder the run cleans is reached from it, one
// name at a time and without following any link, right before its files go.
// A folder of the run's list that has been replaced by a link since the walk,
// or a path that leads outside, is refused: nothing is removed there.
class DeleteScope {
 public:
  DeleteScope();
  ~DeleteScope();
  DeleteScope(const DeleteScope&) = delete;
  DeleteScope& operator=(const DeleteScope&) = delete;

  // Holds the folder at `path` (a dropped link to a folder holds that
  // folder). Fails, and every later Open with it, when it is not a folder,
  // or when it is a trash folder or lies inside one: no run cleans a trash.
  bool Pin(const FileSystem& fs, const std::string& path);
  void Release();
  bool Pinned() const { return pinned_; }
  // Pinned, and the folder held: a scope that refused its folder holds none.
  bool Held() const { return root_ != nullptr; }

  // The folder at `folder` (a full path as the file list keeps it), reached
  // beneath the pinned folder; null when refused.
  std::unique_ptr<FolderHandle> Open(const std::string& folder) const;
  // The pinned folder's path as given to Pin.
  const std::string& RootPath() const { return rootPath_; }

  // The part of `folder` below the pinned folder: "" for that folder itself.
  std::string Below(const std::string& folder) const;

 private:
  bool pinned_ = false;
  std::string rootPath_;
  std::unique_ptr<FolderHandle> root_;
};

// Holds a scope for the length of one block, unless one is held already.
class DeleteScopeGuard {
 public:
  DeleteScopeGuard(DeleteScope& scope, const FileSystem& fs, const std::string& path);
  ~DeleteScopeGuard();
  DeleteScopeGuard(const DeleteScopeGuard&) = delete;
  DeleteScopeGuard& operator=(const DeleteScopeGuard&) = delete;

 private:
  DeleteScope& scope_;
  bool owns_;
};
