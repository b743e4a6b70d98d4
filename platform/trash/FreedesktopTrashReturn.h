#pragma once

#include <sys/types.h>

#include <map>
#include <string>

#include "platform/interfaces/TrashReturn.h"
#include "platform/trash/TrashBin.h"

// The way back out of freedesktop.org trash folders: one rename from files/
// into the held folder, refusing to replace anything there, and then the
// record's removal from info/, all on descriptors. Each trash folder is
// opened once, and only when it, its files/ and its info/ are real folders
// of this user.
class FreedesktopTrashReturn : public TrashReturn {
 public:
  explicit FreedesktopTrashReturn(uid_t uid);
  FreedesktopTrashReturn(const FreedesktopTrashReturn&) = delete;
  FreedesktopTrashReturn& operator=(const FreedesktopTrashReturn&) = delete;

  ReturnOutcome PutBack(const TrashedFile& file, const FileIdentity& identity,
                        const FolderHandle& into, const std::string& name) override;

 private:
  // The bin of a trash folder; one that holds nothing when it cannot be had.
  const TrashBin& BinFor(const std::string& trashFolder);

  uid_t uid_;
  const std::string runId_;
  std::map<std::string, TrashBin> bins_;
};
