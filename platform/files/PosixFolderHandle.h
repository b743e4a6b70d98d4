// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

#include "platform/files/UniqueFd.h"
#include "platform/interfaces/FileSystem.h"

// A folder held by a descriptor (one it can be read through, where this
// user may read it, or an O_PATH one). Folders below it are reached with
// OpenFolderBeneath; files in it are removed with unlinkat on the descriptor,
// so no path is resolved again per file.
class PosixFolderHandle : public FolderHandle {
 public:
  // Opens `path`, following links as given. Null when it is not a folder.
  static std::unique_ptr<PosixFolderHandle> Open(const std::string& path);

  PosixFolderHandle(const PosixFolderHandle&) = delete;
  PosixFolderHandle& operator=(const PosixFolderHandle&) = delete;

  std::unique_ptr<FolderHandle> OpenBeneath(const std::string& relative) const override;
  bool DeleteFile(const std::string& name) override;
  std::optional<std::vector<std::string>> ListFiles(const std::function<void()>& between = {},
                                                    const KeepName& keep = {}) const override;
  bool IsReachedBy(const std::string& path) const override;
  int Descriptor() const override { return fd_.Get(); }
  FileIdentity Identity() const override { return identity_; }
  bool HoldsFile(const std::string& name) const override;

 private:
  // Null (and fd closed) when it is not a folder.
  static std::unique_ptr<PosixFolderHandle> Adopt(UniqueFd fd);
  PosixFolderHandle(UniqueFd fd, FileIdentity identity) : fd_(std::move(fd)), identity_(identity) {}

  UniqueFd fd_;
  FileIdentity identity_;
  bool readable_ = false;        // fd_ can be read as a folder
  mutable bool listed_ = false;  // and has been, to its end
};
