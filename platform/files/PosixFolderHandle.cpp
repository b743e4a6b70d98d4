#include "platform/files/PosixFolderHandle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/BeneathResolver.h"
#include "platform/files/DirectoryListing.h"
#include "platform/files/FileIdentityOf.h"

std::unique_ptr<PosixFolderHandle> PosixFolderHandle::Open(const std::string& path) {
  if (path.empty()) return nullptr;
  return Adopt(UniqueFd(open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)));
}

std::unique_ptr<PosixFolderHandle> PosixFolderHandle::Adopt(UniqueFd fd) {
  struct stat st;
  if (!fd || fstat(fd.Get(), &st) != 0 || !S_ISDIR(st.st_mode)) return nullptr;
  return std::unique_ptr<PosixFolderHandle>(
      new PosixFolderHandle(std::move(fd), st.st_dev, st.st_ino));
}

std::unique_ptr<FolderHandle> PosixFolderHandle::OpenBeneath(const std::string& relative) const {
  return Adopt(UniqueFd(OpenFolderBeneath(fd_.Get(), relative)));
}

bool PosixFolderHandle::DeleteFile(const std::string& name) {
  // Without AT_REMOVEDIR unlinkat never removes a folder.
  return !name.empty() && name.find('/') == std::string::npos &&
         unlinkat(fd_.Get(), name.c_str(), 0) == 0;
}

std::optional<FileIdentity> PosixFolderHandle::EntryIdentity(const std::string& name) const {
  struct stat st;
  if (name.empty() || name.find('/') != std::string::npos ||
      fstatat(fd_.Get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
    return std::nullopt;
  return FileIdentityOf(st);
}

std::optional<std::vector<std::string>> PosixFolderHandle::ListFiles() const {
  // The descriptor is O_PATH; the folder it holds is read through a new one.
  const UniqueFd dir(openat(fd_.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir) return std::nullopt;
  return FileNamesOf(dir.Get());
}

bool PosixFolderHandle::IsReachedBy(const std::string& path) const {
  struct stat st;
  return !path.empty() && stat(path.c_str(), &st) == 0 && st.st_dev == dev_ && st.st_ino == ino_;
}
