// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cleaning/record/RunRecord.h"
#include "cleaning/record/RunRecordReader.h"

// One run as a list of the runs shows it: what its first and its last line
// say, without reading the files between them.
struct ListedRun {
  std::string id;
  // Not kNone: a record that is there and cannot be believed. The list names
  // it by its id and shows nothing else of it.
  RecordTrouble trouble = RecordTrouble::kNone;
  RecordedRun run;
  std::optional<RecordedEnd> end;  // none: the run was cut short
};

// The runs on record, newest first; none when there is no record folder.
std::vector<ListedRun> ListRuns(int folderFd);
