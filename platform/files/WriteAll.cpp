// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/WriteAll.h"

#include <unistd.h>

#include <cerrno>

// Sends what `bytes` still holds until nothing is left; an empty view succeeds without a write.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // After 3 of 10 bytes, the next write starts at the fourth.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}
