// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cleaning/record/Whereabouts.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/FileIdentityOf.h"
#include "platform/files/OwnFolder.h"
#include "platform/files/PathText.h"

// Finds where a recorded file is now by comparing the identity in the record with what lies at its
// trash entry, then at its old path. Files that stayed, or that have no trash entry, are answered
// from the record alone. FilesOf supplies the folder descriptor for the first comparison, and
// files_ owns those descriptors for as long as the lookup lives.
int WhereaboutsLookup::FilesOf(const std::string& trashFolder) {
  auto found = files_.find(trashFolder);
  if (found == files_.end()) {
    const UniqueFd trash = OpenOwnFolder(AT_FDCWD, trashFolder.c_str(), geteuid());
    UniqueFd files = trash ? OpenOwnFolder(trash.Get(), "files", geteuid()) : UniqueFd();
    // A failed opening is stored as well, as an empty UniqueFd, so later files of that trash do
    // not try it again.
    found = files_.emplace(trashFolder, std::move(files)).first;
  }
  return found->second.Get();
}

Whereabouts WhereaboutsLookup::Of(const RecordedFolder& folder, const RecordedFile& file) {
  if (!file.removed) return Whereabouts::kStayed;
  if (file.trashEntry.empty()) return Whereabouts::kRemovedForGood;
  struct stat st;
  const int files = FilesOf(file.trashFolder);
  // The entry's name is not enough, as another file may have taken it since.
  if (files >= 0 && fstatat(files, file.trashEntry.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
      FileIdentityOf(st) == file.identity)
    return Whereabouts::kInTrash;
  // A move keeps a file's identity, its time included: the file at its old
  // path is the one that went only when it is that very file.
  const std::string path = JoinPath(folder.path, file.name);
  if (lstat(path.c_str(), &st) == 0 && FileIdentityOf(st) == file.identity)
    return Whereabouts::kPutBack;
  return Whereabouts::kNotInTrash;
}

const char* WhereaboutsKey(Whereabouts where) {
  switch (where) {
    case Whereabouts::kInTrash:
      return "in-trash";
    case Whereabouts::kPutBack:
      return "put-back";
    case Whereabouts::kNotInTrash:
      return "not-in-trash";
    case Whereabouts::kRemovedForGood:
      return "removed-for-good";
    case Whereabouts::kStayed:
      break;
  }
  return "stayed";
}
