// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/DirectoryListing.h"

#include <fcntl.h>
#include <sys/stat.h>

mode_t EntryType(int dirFd, const dirent64* e, bool follow) {
  switch (e->d_type) {
    case DT_REG:
      return S_IFREG;
    case DT_DIR:
      return S_IFDIR;
    case DT_LNK:
      if (!follow) return S_IFLNK;
      break;
    case DT_UNKNOWN:
      break;
    // Sockets, FIFOs and devices end here without a stat.
    default:
      return 0;
  }
  struct stat st;
  // A dangling link fails here when followed, so FileNamesOf drops its name.
  if (fstatat(dirFd, e->d_name, &st, follow ? 0 : AT_SYMLINK_NOFOLLOW) != 0) return 0;
  return st.st_mode & S_IFMT;
}

std::vector<std::string> FileNamesOf(int dirFd, const std::function<void()>& between,
                                     const KeepName& keep) {
  std::vector<std::string> names;
  ForEachEntryOf(
      dirFd,
      [&](int fd, const dirent64* e) {
        if (e->d_name[0] == '.') return;  // hidden, and the "." and ".." entries
        if (keep && !keep(e->d_name)) return;
        if (EntryType(fd, e, /*follow=*/true) == S_IFREG) names.emplace_back(e->d_name);
      },
      [&] {
        if (between) between();
      });
  return names;
}
