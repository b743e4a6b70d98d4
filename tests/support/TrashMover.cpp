// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

// Moves the files of one folder into the trash and back, over and over,
// until it is killed: a trash run and its undo, for the tests that kill
// them in the middle (TrashCrashTest).

#include <unistd.h>

#include <string>
#include <vector>

#include "platform/files/PosixFolderHandle.h"
#include "platform/trash/FreedesktopTrash.h"
#include "platform/trash/FreedesktopTrashReturn.h"

namespace {

struct Went {
  TrashedFile file;
  FileIdentity identity;
  std::string name;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::string folder = argv[1];
  const auto held = PosixFolderHandle::Open(folder);
  if (!held) return 1;
  for (;;) {
    std::vector<Went> went;
    {
      FreedesktopTrash trash(FreedesktopTrash::ForThisUser());
      const auto from = trash.From(*held, folder);
      for (const std::string& name : held->ListFiles().value_or(std::vector<std::string>{})) {
        TrashOutcome out = from->Move(name);
        if (out.Moved()) went.push_back({std::move(out.file), out.identity, name});
      }
    }
    FreedesktopTrashReturn back(geteuid());
    for (const Went& w : went) back.PutBack(w.file, w.identity, *held, w.name);
  }
}
