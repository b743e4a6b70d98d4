// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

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

const FreedesktopTrashReturn::Bin& FreedesktopTrashReturn::BinFor(const std::string& trashFolder) {
  const auto found = bins_.find(trashFolder);
  if (found != bins_.end()) return found->second;
  Bin& held = bins_[trashFolder];
  TrashBin& bin = held.bin;
  bin.folder = trashFolder;
  // Marked as any run's, so that what a kill in the middle leaves (a record
  // whose file is back) is cleared by the next run.
  UniqueFd trashFd = OpenOwnFolder(AT_FDCWD, trashFolder.c_str(), uid_);
  // A trash folder that is not there at all may be on a disk taken out
  // since: its files may come back with it, and are not given up.
  if (!trashFd) return held;
  const StayReason why = OpenBinFolders(trashFd.Get(), uid_, MissingFolders::kLeave, bin);
  if (why == StayReason::kNone)
    bin.mark = RunMark::Set(std::move(trashFd), bin, runId_);
  else
    held.gone = why == StayReason::kNoTrash;
  return held;
}

FreedesktopTrashReturn::Found FreedesktopTrashReturn::Find(const TrashedFile& file,
                                                           const FileIdentity& identity) {
  if (!IsPlainName(file.trashName)) return Found::kUnknown;
  const Bin& held = BinFor(file.trashFolder);
  if (!held.bin.Held()) return held.gone ? Found::kGone : Found::kUnknown;
  // Only the very file the run put there: a name in files/ may have been
  // emptied and given to another file since.
  struct stat st;
  if (fstatat(held.bin.files.Get(), file.trashName.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
    return errno == ENOENT ? Found::kGone : Found::kUnknown;
  return FileIdentityOf(st) == identity ? Found::kThere : Found::kGone;
}

bool FreedesktopTrashReturn::StillHolds(const TrashedFile& file, const FileIdentity& identity) {
  return Find(file, identity) != Found::kGone;
}

ReturnOutcome FreedesktopTrashReturn::PutBack(const TrashedFile& file, const FileIdentity& identity,
                                              const FolderHandle& into, const std::string& name) {
  if (!IsPlainName(name)) return ReturnOutcome::kFailed;
  switch (Find(file, identity)) {
    case Found::kGone:
      return ReturnOutcome::kNotInTrash;
    case Found::kUnknown:
      return ReturnOutcome::kFailed;
    case Found::kThere:
      break;
  }
  const TrashBin& bin = BinFor(file.trashFolder).bin;
  const char* trashName = file.trashName.c_str();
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
