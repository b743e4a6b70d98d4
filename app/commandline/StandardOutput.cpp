// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline/StandardOutput.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr std::size_t kBlock = 64 * 1024;

}  // namespace

StandardOutput::StandardOutput() {
  for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    if (fd == STDOUT_FILENO) wasClosed_ = true;
    // open() takes the lowest free number, which is this one.
    open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
  }
}

bool StandardOutput::Write(std::string_view bytes) {
  if (error_) return false;
  used_ = true;
  held_.append(bytes);
  if (lineByLine_ || held_.size() >= kBlock) return Flush();
  return true;
}

bool StandardOutput::Finish() {
  if (!used_) return true;
  if (!Flush()) return false;
  // A file system may tell of a failed write only when the file closes.
  if (close(STDOUT_FILENO) != 0 && errno != EINTR) error_ = errno;
  return error_ == 0;
}

bool StandardOutput::Flush() {
  std::string_view left = held_;
  while (!left.empty() && !error_) {
    const ssize_t n = write(STDOUT_FILENO, left.data(), left.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error_ = errno;
    if (n == 0) error_ = EIO;
    if (n > 0) left.remove_prefix(static_cast<std::size_t>(n));
  }
  held_.clear();
  return error_ == 0;
}
