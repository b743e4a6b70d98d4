/*
 * Keeps one folder open as the root and opens other folders through that handle, by the part of
 * their path below it. Pin comes first; until Release, Open and RootIdentity rely on the handle,
 * while Below compares text alone. The guard pins and releases only a scope it found unpinned.
 */
#include "cleaning/DeleteScope.h"

#include "platform/files/NativePath.h"
#include "platform/interfaces/FileSystem.h"

DeleteScope::DeleteScope() = default;
DeleteScope::~DeleteScope() = default;

bool DeleteScope::Pin(const FileSystem& fs, const std::string& path) {
  // Set even when the root is refused, so a guard made later keeps that refusal instead of pinning
  // another folder.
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
  const std::string path = NormalizeFolderPath(folder);
  if (path == rootPath_) return root_->OpenBeneath(std::string());
  // Below the root by its text first: the walk only ever adds names to it.
  std::string prefix = rootPath_;
  // With the separator, /a/bc does not pass as below /a/b; a root already ending in one gets no
  // second.
  if (prefix.empty() || prefix.back() != kPathSeparator) prefix += kPathSeparator;
  if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0) return nullptr;
  return root_->OpenBeneath(path.substr(prefix.size()));
}

std::optional<FileIdentity> DeleteScope::RootIdentity() const {
  if (!root_) return std::nullopt;
  return root_->Identity();
}

std::string DeleteScope::Below(const std::string& folder) const {
  const std::string path = NormalizeFolderPath(folder);
  std::string prefix = rootPath_;
  if (prefix.empty() || prefix.back() != kPathSeparator) prefix += kPathSeparator;
  // A folder outside the root gives the same empty result as the root itself.
  if (path.size() <= prefix.size() || path.compare(0, prefix.size(), prefix) != 0)
    return std::string();
  return path.substr(prefix.size());
}

DeleteScopeGuard::DeleteScopeGuard(DeleteScope& scope, const FileSystem& fs,
                                   const std::string& path)
    : scope_(scope), owns_(!scope.Pinned()) {
  if (owns_) scope_.Pin(fs, path);
}

DeleteScopeGuard::~DeleteScopeGuard() {
  if (owns_) scope_.Release();
}
