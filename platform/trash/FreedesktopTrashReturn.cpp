#include "platform/trash/FreedesktopTrashReturn.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/files/FileIdentityOf.h"
#include "platform/files/OwnFolder.h"
#include "platform/interfaces/FileSystem.h"

namespace {

bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

FreedesktopTrashReturn::FreedesktopTrashReturn(uid_t uid) : uid_(uid) {}

FreedesktopTrashReturn::~FreedesktopTrashReturn() {
  for (auto& [folder, bin] : bins_) {
    if (bin.filesFd >= 0) close(bin.filesFd);
    if (bin.infoFd >= 0) close(bin.infoFd);
  }
}

const FreedesktopTrashReturn::Bin& FreedesktopTrashReturn::BinFor(const std::string& trashFolder) {
  const auto found = bins_.find(trashFolder);
  if (found != bins_.end()) return found->second;
  Bin bin;
  const int trashFd = OpenOwnFolder(AT_FDCWD, trashFolder.c_str(), uid_);
  if (trashFd >= 0) {
    bin.filesFd = OpenOwnFolder(trashFd, "files", uid_);
    bin.infoFd = OpenOwnFolder(trashFd, "info", uid_);
    close(trashFd);
    if (bin.filesFd < 0 || bin.infoFd < 0) {
      if (bin.filesFd >= 0) close(bin.filesFd);
      if (bin.infoFd >= 0) close(bin.infoFd);
      bin = Bin{};
    }
  }
  return bins_.emplace(trashFolder, bin).first->second;
}

ReturnOutcome FreedesktopTrashReturn::PutBack(const TrashedFile& file, const FileIdentity& identity,
                                              const FolderHandle& into, const std::string& name) {
  if (!IsPlainName(file.trashName) || !IsPlainName(name)) return ReturnOutcome::kFailed;
  const Bin& bin = BinFor(file.trashFolder);
  if (bin.filesFd < 0) return ReturnOutcome::kNotInTrash;
  const char* trashName = file.trashName.c_str();
  // Only the very file the run put there: a name in files/ may have been
  // emptied and given to another file since.
  struct stat st;
  if (fstatat(bin.filesFd, trashName, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
      FileIdentityOf(st) != identity)
    return ReturnOutcome::kNotInTrash;

  const int folderFd = into.Descriptor();
  int moved = renameat2(bin.filesFd, trashName, folderFd, name.c_str(), RENAME_NOREPLACE);
  if (moved != 0 && errno == EINVAL) {
    // A file system that cannot refuse to replace: a hard link can, where
    // there are hard links; elsewhere, look first.
    if (linkat(bin.filesFd, trashName, folderFd, name.c_str(), 0) == 0) {
      unlinkat(bin.filesFd, trashName, 0);
      moved = 0;
    } else if (errno != EEXIST) {
      struct stat there;
      if (fstatat(folderFd, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0)
        errno = EEXIST;
      else
        moved = renameat(bin.filesFd, trashName, folderFd, name.c_str());
    }
  }
  if (moved != 0) {
    switch (errno) {
      case EEXIST:
      case ENOTEMPTY:
        return ReturnOutcome::kPlaceTaken;
      case ENOENT:
        // The file was there a moment ago: it is the folder that went.
        return ReturnOutcome::kFolderGone;
      default:
        return ReturnOutcome::kFailed;
    }
  }
  unlinkat(bin.infoFd, (file.trashName + ".trashinfo").c_str(), 0);
  return ReturnOutcome::kBack;
}
