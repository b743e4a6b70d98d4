// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

#include "platform/interfaces/StayReason.h"

// What became of the files of one folder of a run.
struct FolderOutcome {
  std::size_t removed = 0;  // in a dry run: the files that would go
  // Files the run tried (or, in a dry run, would try) that are still there
  // for a reason of their own: not one that vanished or became a folder by
  // its turn, and not one a stop kept from being tried.
  std::size_t stayed = 0;
  StayReason firstReason = StayReason::kNone;  // of the first file that stayed
  bool passedOver = false;  // it had become a link by the time its files were to go
  bool stopped = false;     // a stop came before its last file

  // A file tried, that did not go for `reason`.
  void NotGone(StayReason reason) {
    if (!FileStayed(reason)) return;
    if (stayed++ == 0) firstReason = reason;
  }
};
