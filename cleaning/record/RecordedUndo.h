// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cleaning/TrashRunRecord.h"
#include "cleaning/record/RunRecordReader.h"

// A trash run's record made ready for its undo, which puts back with the
// rules of Ctrl+Z (TrashRunUndo): only a record that passed every check,
// read to its last line, and only the files the trash still holds as the
// very files the run put there, one run a start folder the files lie
// beneath.
struct RecordedUndo {
  RecordTrouble trouble = RecordTrouble::kNone;
  std::size_t line = 0;  // of a bad line
  bool toTrash = false;  // a delete for good has nothing to put back
  std::vector<std::shared_ptr<const TrashRunRecord>> runs;
  std::size_t files = 0;  // in the trash still, over every run

  bool Usable() const { return trouble == RecordTrouble::kNone && toTrash; }
};
RecordedUndo UndoOfRecord(int folderFd, std::string_view id);

// Gathers the files of a record that go back, one run a start folder: what
// the undo of a whole record and the history's undo of the files chosen
// both hand to TrashRunUndo.
class UndoRuns {
 public:
  // A file the trash still holds as the very file the run put there.
  void Add(const RecordedFolder& folder, const RecordedFile& file);
  const std::vector<std::shared_ptr<const TrashRunRecord>>& Runs() const { return runs_; }
  std::size_t Files() const { return files_; }

 private:
  std::map<std::string, std::shared_ptr<TrashRunRecord>> byStart_;
  std::vector<std::shared_ptr<const TrashRunRecord>> runs_;
  std::size_t files_ = 0;
};

// The newest record of a trash run whose first line reads; empty when there
// is none.
std::string LastTrashRunId(int folderFd);
