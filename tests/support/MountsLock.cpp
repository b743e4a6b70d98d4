// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/MountsLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "support/TempTree.h"

namespace {

int fd = -1;
int holders = 0;

// One file for every test process of this build, beside their own folders.
std::string LockPath() {
  return std::filesystem::path(TempTree::SessionRoot()).parent_path() / "mounts.lock";
}

}  // namespace

MountsLock::MountsLock(Use use) {
  // A nested holder keeps the mode the first one took, so listing under one's own mount stays
  // exclusive.
  if (holders++ > 0) return;
  fd = open(LockPath().c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error("cannot open " + LockPath());
  // A signal can interrupt the wait with EINTR; only then is it tried again.
  while (flock(fd, use == Use::kMounting ? LOCK_EX : LOCK_SH) != 0)
    if (errno != EINTR) throw std::runtime_error("cannot lock " + LockPath());
}

MountsLock::~MountsLock() {
  if (--holders > 0) return;
  close(fd);
  fd = -1;
}
