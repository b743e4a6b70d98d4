// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/RenameNoReplace.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

bool MoveWithoutFlag(int fromFd, const char* from, int toFd, const char* to) {
  if (linkat(fromFd, from, toFd, to, 0) == 0) {
    if (unlinkat(fromFd, from, 0) == 0) return true;
    // Not both names at once: the move did not happen.
    const int error = errno;
    unlinkat(toFd, to, 0);
    errno = error;
    return false;
  }
  if (errno == EEXIST || errno == ENOENT) return false;
  // No hard links here, or a folder: only a look first is left, which
  // another program could beat between the look and the rename.
  struct stat there;
  if (fstatat(toFd, to, &there, AT_SYMLINK_NOFOLLOW) == 0) {
    errno = EEXIST;
    return false;
  }
  return renameat(fromFd, from, toFd, to) == 0;
}

}  // namespace

bool RenameNoReplace(int fromFd, const char* from, int toFd, const char* to, NoReplaceWay way) {
  if (way == NoReplaceWay::Best) {
    if (renameat2(fromFd, from, toFd, to, RENAME_NOREPLACE) == 0) return true;
    // EINVAL: a file system that cannot refuse to replace.
    if (errno != EINVAL) return false;
  }
  return MoveWithoutFlag(fromFd, from, toFd, to);
}
