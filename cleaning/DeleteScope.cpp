// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cleaning/DeleteScope.h"

#include "platform/files/PathText.h"
#include "platform/interfaces/FileSystem.h"

DeleteScope::DeleteScope() = default;
// Defined here because destroying root_ needs the complete FolderHandle, which the header only
// forward-declares.
DeleteScope::~DeleteScope() = default;

bool DeleteScope::Pin(const FileSystem& fs, const std::string& path) {
  // Set even when the folder is refused, so a nested guard cannot pin a folder of its own in its
  // place.
  pinned_ = true;
  rootPath_ = NormalizeFolderPath(path);
  root_ = fs.IsInsideTrash(rootPath_) ? nullptr : fs.OpenFolder(rootPath_);
  return root_ != nullptr;
}

void DeleteScope::Release() {
  pinned_ = false;
  rootPath_.clear();
  root_.reset();
}

std::unique_ptr<FolderHandle> DeleteScope::Open(const std::string& folder) const {
  if (!root_) return nullptr;
  // Below the root by its text first: the walk only ever adds names to it.
  const auto below = PathBelow(NormalizeFolderPath(folder), rootPath_);
  return below ? root_->OpenBeneath(*below) : nullptr;
}

// A folder outside the root also gives "", the same as the root itself, so the result alone cannot
// tell them apart.
std::string DeleteScope::Below(const std::string& folder) const {
  return PathBelow(NormalizeFolderPath(folder), rootPath_).value_or(std::string());
}

DeleteScopeGuard::DeleteScopeGuard(DeleteScope& scope, const FileSystem& fs,
                                   const std::string& path)
    : scope_(scope), owns_(!scope.Pinned()) {
  // Pin's result is not kept: after a refusal root_ is null, and each Open returns null.
  if (owns_) scope_.Pin(fs, path);
}

DeleteScopeGuard::~DeleteScopeGuard() {
  // A nested guard leaves the outer guard's pin in place.
  if (owns_) scope_.Release();
}
