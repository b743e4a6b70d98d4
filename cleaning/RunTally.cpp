// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cleaning/RunTally.h"

// Picks the status line by whether files were removed and where they went; the folder count fills
// it before the file count.
Message RunOutcomeLine(const RunTally& tally) {
  if (tally.files == 0) return MessageId::kRunNothingRemoved;
  return Message(tally.toTrash ? MessageId::kRunTrashed : MessageId::kRunDeleted)
      .With(tally.folders)
      .With(tally.files);
}
