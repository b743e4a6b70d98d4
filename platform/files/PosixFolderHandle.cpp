// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/PosixFolderHandle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "platform/files/BeneathResolver.h"
#include "platform/files/DirectoryListing.h"

std::unique_ptr<PosixFolderHandle> PosixFolderHandle::Open(const std::string& path) {
  if (path.empty()) return nullptr;
  return Adopt(UniqueFd(open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)));
}

std::unique_ptr<PosixFolderHandle> PosixFolderHandle::Adopt(UniqueFd fd) {
  struct statx st;
  if (!fd ||
      statx(fd.Get(), "", AT_EMPTY_PATH | AT_STATX_DONT_SYNC,
            STATX_TYPE | STATX_INO | STATX_UID | STATX_BTIME, &st) != 0 ||
      !S_ISDIR(st.stx_mode))
    return nullptr;
  FileIdentity identity{static_cast<std::uint64_t>(makedev(st.stx_dev_major, st.stx_dev_minor)),
                        st.stx_ino, 0, st.stx_uid};
  if (st.stx_mask & STATX_BTIME)
    identity.modifiedNs =
        static_cast<std::int64_t>(st.stx_btime.tv_sec) * 1000000000 + st.stx_btime.tv_nsec;
  return std::unique_ptr<PosixFolderHandle>(new PosixFolderHandle(std::move(fd), identity));
}

std::unique_ptr<FolderHandle> PosixFolderHandle::OpenBeneath(const std::string& relative) const {
  // Opened to be read, so that its listing needs no descriptor of its own;
  // a folder this user may only pass through is held all the same.
  UniqueFd fd(OpenFolderBeneath(fd_.Get(), relative, BeneathWay::Best, /*readable=*/true));
  const bool readable = static_cast<bool>(fd);
  if (!fd && errno == EACCES) fd = UniqueFd(OpenFolderBeneath(fd_.Get(), relative));
  std::unique_ptr<PosixFolderHandle> handle = Adopt(std::move(fd));
  if (handle) handle->readable_ = readable;
  return handle;
}

bool PosixFolderHandle::DeleteFile(const std::string& name) {
  // Without AT_REMOVEDIR unlinkat never removes a folder.
  return !name.empty() && name.find('/') == std::string::npos &&
         unlinkat(fd_.Get(), name.c_str(), 0) == 0;
}

bool PosixFolderHandle::HoldsFile(const std::string& name) const {
  struct stat st;
  return !name.empty() && name.find('/') == std::string::npos &&
         fstatat(fd_.Get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(st.st_mode);
}

std::optional<std::vector<std::string>> PosixFolderHandle::ListFiles(
    const std::function<void()>& between, const KeepName& keep) const {
  if (readable_ && !listed_) {
    // Read from its start, once, through the descriptor held.
    listed_ = true;
    return FileNamesOf(fd_.Get(), between, keep);
  }
  // An O_PATH descriptor, or one read already: the folder it holds is read
  // through a new one.
  const UniqueFd dir(openat(fd_.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir) return std::nullopt;
  return FileNamesOf(dir.Get(), between, keep);
}

bool PosixFolderHandle::IsReachedBy(const std::string& path) const {
  struct stat st;
  return !path.empty() && stat(path.c_str(), &st) == 0 &&
         static_cast<std::uint64_t>(st.st_dev) == identity_.device &&
         static_cast<std::uint64_t>(st.st_ino) == identity_.inode;
}
