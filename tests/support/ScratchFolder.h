// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "support/RemoveTree.h"
#include "support/TempTree.h"

// A folder for trees of many thousand entries, deleted for good only: in
// memory where the machine has such a file system, since removing 50,000
// folders from a disk mounted with "discard" takes far longer than the run.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string base = "/dev/shm/baksweep-XXXXXX";
    if (access("/dev/shm", W_OK) == 0 && mkdtemp(base.data())) {
      root_ = base;
    } else {
      root_ = tree_.Path("scratch");
      TempTree::MakeDirs(root_);
    }
  }
  ~ScratchFolder() { RemoveTree(root_); }
  std::string Path(const std::string& relative) const { return root_ + "/" + relative; }

 private:
  TempTree tree_;
  std::string root_;
};
