// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "extensions/ListFileLock.h"

#include "platform/interfaces/FileSystem.h"

namespace {

const std::string kLockSuffix = ".lock";

}  // namespace

ListFileLock::ListFileLock(FileSystem& fs, const std::string& listPath)
    : besideList_(fs.LockOrMakeLockFile(listPath + kLockSuffix)), list_(fs.LockFile(listPath)) {}

bool ListFileLock::IsWriter() const {
  // A lock file that cannot be opened may be held all the same, by a window
  // that could: only a window that is sure to be alone writes.
  const auto free = [](const FileLock& lock) {
    const FileLock::State state = lock.GetState();
    return state == FileLock::State::kHeld || state == FileLock::State::kNone;
  };
  return free(besideList_) && (free(list_) || list_.GetState() == FileLock::State::kRefused);
}
