#pragma once

#include <sys/types.h>

#include <map>
#include <string>

#include "platform/interfaces/TrashReturn.h"

// The way back out of freedesktop.org trash folders: one rename from files/
// into the held folder, refusing to replace anything there, and then the
// record's removal from info/, all on descriptors. Each trash folder is
// opened once, and only when it, its files/ and its info/ are real folders
// of this user.
class FreedesktopTrashReturn : public TrashReturn {
 public:
  explicit FreedesktopTrashReturn(uid_t uid);
  ~FreedesktopTrashReturn() override;
  FreedesktopTrashReturn(const FreedesktopTrashReturn&) = delete;
  FreedesktopTrashReturn& operator=(const FreedesktopTrashReturn&) = delete;

  ReturnOutcome PutBack(const TrashedFile& file, const FileIdentity& identity,
                        const FolderHandle& into, const std::string& name) override;

 private:
  struct Bin {
    int filesFd = -1;
    int infoFd = -1;
  };
  // The bin of a trash folder; one with -1 descriptors when it cannot be had.
  const Bin& BinFor(const std::string& trashFolder);

  uid_t uid_;
  std::map<std::string, Bin> bins_;
};
