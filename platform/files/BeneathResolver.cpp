// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/BeneathResolver.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <string>

#include "platform/files/UniqueFd.h"

namespace {

constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

// Set once the kernel (or a sandbox in front of it) has said it has no
// openat2, so that later calls go straight to the walk.
std::atomic<bool> g_noOpenat2{false};

// The flags of the folder reached at the end.
int LastFlags(bool readable) {
  return readable ? O_RDONLY | O_DIRECTORY | O_CLOEXEC : kFolderFlags;
}

int OpenWithOpenat2(int rootFd, const std::string& relative, bool readable) {
  open_how how{};
  how.flags = static_cast<std::uint64_t>(LastFlags(readable));
  how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
  for (int attempt = 0;; ++attempt) {
    const long fd = syscall(SYS_openat2, rootFd, relative.c_str(), &how, sizeof how);
    // The kernel answers EAGAIN when a rename raced with a "..": ask again.
    if (fd < 0 && errno == EAGAIN && attempt < 8) continue;
    if (fd < 0 && errno == EINTR) continue;
    return static_cast<int>(fd);
  }
}

int OpenByComponents(int rootFd, std::string_view relative, bool readable) {
  UniqueFd fd(openat(rootFd, ".", kFolderFlags));
  std::size_t at = 0;
  while (fd && at <= relative.size()) {
    std::size_t end = relative.find('/', at);
    if (end == std::string_view::npos) end = relative.size();
    const std::string component(relative.substr(at, end - at));
    at = end + 1;
    if (component.empty() || component == ".") continue;
    if (component == "..") {
      // The walk keeps no record of where it came from; a ".." is refused
      // rather than followed.
      errno = EXDEV;
      return -1;
    }
    // O_NOFOLLOW with O_DIRECTORY fails on a link, whatever it points at.
    UniqueFd next(openat(fd.Get(), component.c_str(), kFolderFlags | O_NOFOLLOW));
    const int saved = errno;
    fd = std::move(next);
    errno = saved;
  }
  // The folder reached, once more as a folder that can be read.
  if (fd && readable) fd = UniqueFd(openat(fd.Get(), ".", LastFlags(true)));
  return fd.Release();
}

}  // namespace

int OpenFolderBeneath(int rootFd, std::string_view relative, BeneathWay way, bool readable) {
  if (!relative.empty() && relative.front() == '/') {
    errno = EXDEV;
    return -1;
  }
  if (way == BeneathWay::Best && !g_noOpenat2.load(std::memory_order_relaxed)) {
    const std::string path = relative.empty() ? std::string(".") : std::string(relative);
    const int fd = OpenWithOpenat2(rootFd, path, readable);
    if (fd >= 0) return fd;
    switch (errno) {
      case ENOSYS:  // a kernel before 5.6
      case EPERM:   // a sandbox filter that does not know the call
        g_noOpenat2.store(true, std::memory_order_relaxed);
        break;
      case E2BIG:         // a kernel that does not know these resolve flags
      case ENAMETOOLONG:  // longer than one path may be: go a component at a time
        break;
      default:
        return -1;
    }
  }
  return OpenByComponents(rootFd, relative, readable);
}
