// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

// Removes an entry and everything below it by descriptor, one name at a
// time, so that trees deeper than any path may be long are removed too.
inline void RemoveEntryAt(int dirFd, const std::string& name) {
  const int fd = openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    unlinkat(dirFd, name.c_str(), 0);
    return;
  }
  std::vector<std::string> names;
  if (DIR* dir = fdopendir(dup(fd))) {
    while (const dirent* e = readdir(dir)) {
      const std::string n = e->d_name;
      if (n != "." && n != "..") names.push_back(n);
    }
    closedir(dir);
  }
  for (const auto& n : names) RemoveEntryAt(fd, n);
  close(fd);
  unlinkat(dirFd, name.c_str(), AT_REMOVEDIR);
}

inline void RemoveTree(const std::string& path) { RemoveEntryAt(AT_FDCWD, path); }
