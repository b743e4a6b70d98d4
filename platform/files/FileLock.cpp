// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/FileLock.h"

#include <sys/file.h>

#include <cerrno>
#include <utility>

FileLock::FileLock(UniqueFd file, Wait wait) : file_(std::move(file)) {
  if (!file_) return;
  const int operation = wait == Wait::kUntilFree ? LOCK_EX : LOCK_EX | LOCK_NB;
  int result;
  while ((result = flock(file_.Get(), operation)) != 0 && errno == EINTR) {
  }
  if (result == 0) {
    state_ = State::kHeld;
  } else {
    // A file system without locks (ENOLCK, EINVAL) says nothing of other
    // windows: it is as if there were no file to lock.
    state_ = errno == EWOULDBLOCK ? State::kBusy : State::kNone;
  }
}
