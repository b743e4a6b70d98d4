// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/files/UniqueFd.h"

struct TrashBin;

// The mode of a record of ours: the sticky bit, which means nothing on a
// file (trash clients read the record all the same), and which no other
// program gives one. It tells a record a killed run of ours left without its
// file, or left empty, from another program's.
inline constexpr mode_t kOwnRecordMode = 01600;

// A run's id: 16 hex digits, random.
std::string NewRunId();

// The mark a process of ours keeps in a trash folder while it moves files
// into it or out of it: a file ".baksweep-run-<id>" it holds locked until it
// is done, and removes then. The lock goes with the process, however it
// ends; a mark nobody holds is that of a run that was killed (or lost its
// power) and may have left a record without its file: between the record
// and the move of its file into the trash, or between the move of the file
// back out and the record's removal.
class RunMark {
 public:
  RunMark() = default;
  // Sets the mark of run `id` in the trash folder `trash` (the mark holds
  // its descriptor from then on) and, when a killed run left its mark and no
  // other run of ours works there, clears every record of ours in bin.info
  // made before this mark that has no file in bin.files. Another program's
  // records, and records from before marks, are never touched. Without a
  // mark (a trash that takes no more files), records are written in the mode
  // of anyone's. The runs of one process (the command line's workers) share
  // one mark of each trash folder, set by the first of them.
  static RunMark Set(UniqueFd trash, const TrashBin& bin, const std::string& id);

  bool Held() const { return static_cast<bool>(shared_); }
  // The mode this run's records are made in.
  mode_t RecordMode() const { return Held() ? kOwnRecordMode : 0600; }

  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
};
