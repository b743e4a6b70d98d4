// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cleaning/history/RunList.h"

#include <algorithm>

#include "cleaning/record/RecordFolder.h"

// Builds the list of runs from their records, taking only the start and the end of each. A record
// in trouble keeps its place in the list, with its id and trouble but default run data.
std::vector<ListedRun> ListRuns(int folderFd) {
  std::vector<ListedRun> runs;
  if (folderFd < 0) return runs;
  std::vector<std::string> ids = RecordIds(folderFd);
  // RecordIds has to give the oldest first for this to put the newest at the head.
  std::reverse(ids.begin(), ids.end());
  runs.reserve(ids.size());
  for (std::string& id : ids) {
    RunRecordReader reader(folderFd, id);
    ListedRun listed;
    listed.trouble = reader.Trouble();
    if (listed.trouble == RecordTrouble::kNone) {
      listed.run = reader.Run();
      listed.end = reader.ReadEndOnly();
    }
    listed.id = std::move(id);
    runs.push_back(std::move(listed));
  }
  return runs;
}
