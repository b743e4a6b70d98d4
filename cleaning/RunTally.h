// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

#include "platform/interfaces/Message.h"

// What one run removed: how many files, from how many folders, and whether
// they went into the trash or for good; and how many folders it listed.
struct RunTally {
  bool toTrash = false;
  std::size_t files = 0;
  std::size_t folders = 0;
  std::size_t visited = 0;

  // One folder's files are done, `removed` of them gone.
  void FolderDone(std::size_t removed) {
    if (removed == 0) return;
    files += removed;
    ++folders;
  }
};

// The status-bar line that says what the run did, also when it removed
// nothing: the line always speaks of the last run, as Ctrl+Z acts on it.
Message RunOutcomeLine(const RunTally& tally);
