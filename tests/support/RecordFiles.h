// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <fcntl.h>

#include <string>
#include <utility>
#include <vector>

#include "cleaning/record/RecordFolder.h"
#include "cleaning/record/RunRecordReader.h"
#include "cleaning/record/Whereabouts.h"

// A run's record read whole, as the tests compare it: every file with its
// folder and where it is now, and how the reading ended.
struct ReadRecord {
  RecordTrouble trouble = RecordTrouble::kNone;
  std::size_t line = 0;
  RecordedRun run;
  struct File {
    RecordedFolder folder;
    RecordedFile file;
    Whereabouts where;
  };
  std::vector<File> files;
  std::optional<RecordedEnd> end;

  // The folders' paths with the names, "folder/name", in the record's order.
  std::vector<std::string> Paths() const {
    std::vector<std::string> paths;
    for (const File& f : files) paths.push_back(f.folder.path + "/" + f.file.name);
    return paths;
  }
};

inline ReadRecord ReadWholeRecord(const std::string& id) {
  ReadRecord read;
  const UniqueFd folder = OpenRecordFolder(false);
  RunRecordReader reader(folder ? folder.Get() : AT_FDCWD, id);
  WhereaboutsLookup lookup;
  if (reader.Trouble() == RecordTrouble::kNone) {
    read.run = reader.Run();
    const RecordedFolder* in = nullptr;
    RecordedFile file;
    while (reader.Next(in, file)) read.files.push_back({*in, file, lookup.Of(*in, file)});
    read.end = reader.End();
  }
  read.trouble = reader.Trouble();
  read.line = reader.Line();
  return read;
}

// The ids on record, oldest first.
inline std::vector<std::string> RecordedIds() {
  const UniqueFd folder = OpenRecordFolder(false);
  return folder ? RecordIds(folder.Get()) : std::vector<std::string>{};
}
