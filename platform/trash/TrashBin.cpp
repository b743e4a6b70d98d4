#include "platform/trash/TrashBin.h"

#include "platform/files/OwnFolder.h"

StayReason OpenBinFolders(int trashFd, uid_t uid, MissingFolders missing, TrashBin& bin) {
  const auto open = missing == MissingFolders::kMake ? MakeOwnFolder : OpenOwnFolder;
  bin.files = open(trashFd, "files", uid);
  bin.info = open(trashFd, "info", uid);
  if (bin.Held()) return StayReason::kNone;
  bin.files.Reset();
  bin.info.Reset();
  return StayReason::kNoTrash;
}
