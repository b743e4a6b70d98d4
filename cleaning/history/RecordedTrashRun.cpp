// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cleaning/history/RecordedTrashRun.h"

#include "cleaning/record/RecordedUndo.h"

std::vector<std::shared_ptr<const TrashRunRecord>> TrashRunsOf(
    const RunFiles& files, const std::vector<std::size_t>& chosen) {
  // A record that failed a check anywhere, or is not read to its end, is
  // not believed: nothing of it is put anywhere.
  if (!files.Done() || files.Trouble() != RecordTrouble::kNone || !files.Run().toTrash) return {};
  UndoRuns back;
  for (std::size_t at : chosen) {
    if (at >= files.Files().size()) continue;
    const RunFiles::File& file = files.Files()[at];
    if (file.where == Whereabouts::kInTrash)
      back.Add(files.Folders()[file.folder], files.Recorded(file));
  }
  return back.Runs();
}
