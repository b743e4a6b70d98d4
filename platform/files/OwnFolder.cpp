// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/OwnFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

// Opens folders by descriptor and checks type and owner on the descriptor itself, so a name
// swapped afterwards changes nothing; MakeOwnFolder relies on this check, while MakeOwnFolders
// works by path and checks no owner.
UniqueFd OpenOwnFolder(int parentFd, const char* name, uid_t uid) {
  UniqueFd fd(openat(parentFd, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  struct stat st;
  if (!fd || fstat(fd.Get(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != uid)
    return UniqueFd();
  return fd;
}

UniqueFd MakeOwnFolder(int parentFd, const char* name, uid_t uid) {
  // Made only when it is not there: most runs find it.
  UniqueFd fd = OpenOwnFolder(parentFd, name, uid);
  if (fd || errno != ENOENT) return fd;
  // EEXIST means someone else made the entry in between; the second open decides whether it will
  // do.
  if (mkdirat(parentFd, name, 0700) != 0 && errno != EEXIST) return UniqueFd();
  return OpenOwnFolder(parentFd, name, uid);
}

bool MakeOwnFolders(const std::string& path) {
  if (path.empty()) return false;
  for (std::size_t at = path.find('/', 1);; at = path.find('/', at + 1)) {
    const std::string part = path.substr(0, at);
    if (!part.empty() && mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (at == std::string::npos) break;
  }
  // EEXIST is also what mkdir says of a plain file, so the end result is checked here.
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
