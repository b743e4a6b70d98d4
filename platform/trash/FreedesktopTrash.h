// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/interfaces/Trash.h"
#include "platform/trash/TrashBin.h"
#include "platform/trash/TrashNames.h"

// The freedesktop.org trash, written for the program: a file goes with one
// exclusive create of its record in info/ and one rename from the folder the
// run holds into files/, on descriptors only. The home trash takes files of
// its own mount; another mount's files go to $topdir/.Trash/$uid (a shared
// .Trash that is a real folder with the sticky bit) or $topdir/.Trash-$uid.
// Nothing is copied between file systems and nothing is deleted for good.
class FreedesktopTrash : public Trash {
 public:
  struct Places {
    std::string homeTrash;  // absolute; created when first needed
    uid_t uid;
  };
  // The home trash and the user of this process.
  static Places ForThisUser();

  explicit FreedesktopTrash(Places places);
  FreedesktopTrash(Places places, TrashNames names);
  ~FreedesktopTrash() override;
  FreedesktopTrash(const FreedesktopTrash&) = delete;
  FreedesktopTrash& operator=(const FreedesktopTrash&) = delete;

  std::unique_ptr<TrashFolder> From(const FolderHandle& folder,
                                    const std::string& folderPath) override;

  // The trash folder that serves one mount.
  struct Bin {
    StayReason refused = StayReason::kNone;  // kNone: usable
    std::string topFolder;                   // empty for the home trash
    TrashBin trash;
  };

  // What a run's moves share: the names and the date of the records.
  TrashNames& Names() { return names_; }
  const std::string& DeletionDateNow();

 private:
  Bin* BinFor(int folderFd, const std::string& folder);
  Bin* HomeBin();
  // The trash at the top of the mount `mount`, which holds `folder`.
  std::unique_ptr<Bin> TopBin(int folderFd, const std::string& folder, std::uint64_t mount) const;

  Places places_;
  TrashNames names_;
  const std::string runId_;
  std::vector<std::unique_ptr<Bin>> bins_;
  Bin* home_ = nullptr;
  std::uint64_t homeMount_ = 0;  // 0 until known
  // Which bin serves each mount, found once per run.
  std::unordered_map<std::uint64_t, Bin*> byMount_;
  std::time_t dateSecond_ = -1;
  std::string date_;
};
