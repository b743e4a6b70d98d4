// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <dirent.h>
#include <sys/types.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The kind of a directory entry (S_IFREG, S_IFDIR, S_IFLNK, or 0 for
// anything else or an entry gone), reached through a link when follow is set.
// Only asks the kernel when the listing did not say.
mode_t EntryType(int dirFd, const dirent64* e, bool follow);

// Calls take(dirFd, entry) for every entry of the open folder dirFd, and
// between() after each buffer of entries, read with getdents64 into a buffer
// of our own (opendir would also stat the folder). A read error ends the
// listing with the entries read so far.
template <typename Take, typename Between>
void ForEachEntryOf(int dirFd, Take&& take, Between&& between) {
  alignas(dirent64) char buffer[32768];
  for (;;) {
    const ssize_t n = getdents64(dirFd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    for (ssize_t at = 0; at < n;) {
      const auto* e = reinterpret_cast<const dirent64*>(buffer + at);
      at += e->d_reclen;
      take(dirFd, e);
    }
    between();
  }
}

// The names of the open folder dirFd that a file list shows: regular files
// and links to regular files, hidden names left out, in the listing's order.
// between() runs after each buffer of entries (a long listing lets a
// window handle its events there). A name that keep refuses is left out
// before anything else is asked of it: no link is followed for it, and no
// copy of it is made.
using KeepName = std::function<bool(std::string_view name)>;
std::vector<std::string> FileNamesOf(int dirFd, const std::function<void()>& between = {},
                                     const KeepName& keep = {});
