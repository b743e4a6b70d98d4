// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <mutex>
#include <unordered_map>

#include "platform/files/FileLock.h"
#include "platform/interfaces/FileSystem.h"

// The file system of a POSIX system (Linux).
class PosixFileSystem : public FileSystem {
 public:
  // With kNormal (0) a folder does not pass, as Includes(0, 1) is false; kDirectory lets both
  // kinds pass.
  bool Exists(const std::string& path, AttributeMask mask) const override;
  bool IsFolder(const std::string& path) const override;
  // No value means the listing failed, an empty vector that there is nothing to show; test the
  // optional before reading it.
  std::optional<std::vector<std::string>> ListFiles(const std::string& folder) const override;
  std::optional<std::vector<std::string>> ListSubfolders(const std::string& folder) const override;
  std::unique_ptr<FolderHandle> OpenFolder(const std::string& path) const override;
  std::unique_ptr<Trash> OpenTrash() const override;
  std::unique_ptr<TrashReturn> OpenTrashReturn() const override;
  bool IsTrashFolder(const std::string& path) const override;
  bool IsInsideTrash(const std::string& path) const override;
  bool ReadFile(const std::string& path, std::string& bytes, std::size_t maxBytes) const override;
  bool ReplaceFile(const std::string& path, const std::string& bytes) override;
  std::string KeepAside(const std::string& path, const std::string& suffix) override;
  bool IsWritableFile(const std::string& path) const override;
  // FileSystem.h only names FileLock; a caller needs the complete type to hold the result, hence
  // the FileLock.h include above.
  FileLock LockFile(const std::string& path) override;
  FileLock LockOrMakeLockFile(const std::string& path) override;
  std::string ProgramFolder() const override;
  bool IsWritableFolder(const std::string& path) const override;
  bool CreateFolders(const std::string& path) override;
  // Test for empty before joining a name: "" + "/x" would lead to the root folder.
  std::string UserConfigFolder() const override;

 private:
  // Whether the link count of a folder on `mount` tells its subfolders.
  bool LinkCountTells(std::uint64_t mount, const std::string& folder) const;

  // Mutable, as a const method such as LinkCountTells could not lock it otherwise.
  mutable std::mutex mountsMutex_;
  // Look up with find: operator[] would store false for a mount not yet asked about.
  mutable std::unordered_map<std::uint64_t, bool> linkCountTells_;
};
