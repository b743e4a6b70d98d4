// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/trash/TrashPlaces.h"

#include "platform/files/PathText.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace {

// Locates the home trash and tells whether a path is a trash folder or lies inside one.
// IsTrashFolder judges by the last name and asks the disk only when that name matches the home
// trash's; IsInsideTrash resolves links first, then tests the path against the home trash and each
// of its components against the top-of-mount names.
std::string LastName(const std::string& path) {
  const std::string trimmed = WithoutTrailingSeparator(path);
  const std::size_t slash = trimmed.rfind(kPathSeparator);
  return slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
}

// Device and inode together identify a folder, so two spellings of it, or a link to it, match; if
// either path cannot be read the answer is false.
bool SameFolder(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && S_ISDIR(sa.st_mode) &&
         sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::string RealPath(const std::string& path) {
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

}  // namespace

std::string HomeTrashFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && data[0] == '/') return std::string(data) + "/Trash";
  const char* home = std::getenv("HOME");
  std::string base = home && home[0] == '/' ? home : "";
  if (base.empty()) {
    // With HOME unset or relative, the password database entry of the effective user decides.
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/')
      base = pw->pw_dir;
  }
  return base.empty() ? std::string() : base + "/.local/share/Trash";
}

bool IsTopTrashName(const std::string& name) {
  if (name == ".Trash") return true;
  static constexpr char kPrefix[] = ".Trash-";
  constexpr std::size_t n = sizeof kPrefix - 1;
  // The bare prefix is refused too: ".Trash-" is 7 characters long, so a name needs at least one
  // digit from index 7 on.
  if (name.size() <= n || name.compare(0, n, kPrefix) != 0) return false;
  for (std::size_t i = n; i < name.size(); ++i)
    if (name[i] < '0' || name[i] > '9') return false;
  return true;
}

bool IsTrashFolder(const std::string& path) {
  const std::string name = LastName(path);
  if (IsTopTrashName(name)) return true;
  // Only a folder of the home trash's own name is worth a look at the disk.
  const std::string home = HomeTrashFolder();
  return !home.empty() && name == LastName(home) && SameFolder(path, home);
}

bool IsInsideTrash(const std::string& path) {
  const std::string real = RealPath(path);
  // A path that does not resolve, such as one that does not exist, counts as outside.
  if (real.empty()) return false;
  const std::string home = RealPath(HomeTrashFolder());
  if (!home.empty() && PathBelow(real, home)) return true;
  // Starts after the leading slash: "/mnt/.Trash-1000/files" yields "mnt", then ".Trash-1000",
  // which matches.
  for (std::size_t start = 1; start < real.size();) {
    std::size_t end = real.find('/', start);
    if (end == std::string::npos) end = real.size();
    if (IsTopTrashName(real.substr(start, end - start))) return true;
    start = end + 1;
  }
  return false;
}
