// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline/SummaryLine.h"

// Picks the dry-run or the real wording, then fills its places in the order removed, stayed,
// folders.
Message SummaryLine(bool dryRun, std::size_t removed, std::size_t stayed, std::size_t folders) {
  return Message(dryRun ? MessageId::kDrySummary : MessageId::kSummary)
      .With(removed)
      .With(stayed)
      .With(folders);
}
