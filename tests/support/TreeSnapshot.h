// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <string>

// What "nothing changed" means for a folder tree: every entry below it and
// the folder itself, links not followed, each with its kind, size,
// modification time and, for a link, its target.
inline std::map<std::string, std::string> TreeSnapshot(const std::string& root,
                                                       const std::string& relative = "") {
  std::map<std::string, std::string> out;
  const std::string path = relative.empty() ? root : root + "/" + relative;
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return out;
  std::string& entry = out[relative.empty() ? "." : relative];
  entry = std::to_string(st.st_mode) + " " + std::to_string(st.st_size) + " " +
          std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
  if (S_ISLNK(st.st_mode)) {
    char target[4096];
    const ssize_t n = readlink(path.c_str(), target, sizeof target);
    if (n > 0) entry += " -> " + std::string(target, static_cast<std::size_t>(n));
  } else if (S_ISDIR(st.st_mode)) {
    if (DIR* dir = opendir(path.c_str())) {
      while (const dirent* e = readdir(dir)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        out.merge(TreeSnapshot(root, relative.empty() ? name : relative + "/" + name));
      }
      closedir(dir);
    }
  }
  return out;
}
