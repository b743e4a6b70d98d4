#include "platform/trash/FreedesktopTrashReturn.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/files/FileIdentityOf.h"
#include "platform/files/OwnFolder.h"
#include "platform/files/RenameNoReplace.h"
#include "platform/files/UniqueFd.h"
#include "platform/interfaces/FileSystem.h"

namespace {

bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

FreedesktopTrashReturn::FreedesktopTrashReturn(uid_t uid) : uid_(uid), runId_(NewRunId()) {}

const TrashBin& FreedesktopTrashReturn::BinFor(const std::string& trashFolder) {
  const auto found = bins_.find(trashFolder);
  if (found != bins_.end()) return found->second;
  TrashBin& bin = bins_[trashFolder];
  bin.folder = trashFolder;
  // Marked as any run's, so that what a kill in the middle leaves (a record
  // whose file is back) is cleared by the next run.
  UniqueFd trashFd = OpenOwnFolder(AT_FDCWD, trashFolder.c_str(), uid_);
  if (trashFd &&
      OpenBinFolders(trashFd.Get(), uid_, MissingFolders::kLeave, bin) == StayReason::kNone)
    bin.mark = RunMark::Set(std::move(trashFd), bin, runId_);
  return bin;
}

ReturnOutcome FreedesktopTrashReturn::PutBack(const TrashedFile& file, const FileIdentity& identity,
                                              const FolderHandle& into, const std::string& name) {
  if (!IsPlainName(file.trashName) || !IsPlainName(name)) return ReturnOutcome::kFailed;
  const TrashBin& bin = BinFor(file.trashFolder);
  if (!bin.Held()) return ReturnOutcome::kNotInTrash;
  const char* trashName = file.trashName.c_str();
  // Only the very file the run put there: a name in files/ may have been
  // emptied and given to another file since.
  struct stat st;
  if (fstatat(bin.files.Get(), trashName, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
      FileIdentityOf(st) != identity)
    return ReturnOutcome::kNotInTrash;

  if (!RenameNoReplace(bin.files.Get(), trashName, into.Descriptor(), name.c_str())) {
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
  unlinkat(bin.info.Get(), (file.trashName + ".trashinfo").c_str(), 0);
  return ReturnOutcome::kBack;
}
