// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "cleaning/record/RunRecord.h"
#include "cleaning/record/RunRecordReader.h"
#include "cleaning/record/Whereabouts.h"

// The files of one recorded run, read a piece at a time so that a run of a
// million files never holds the window for long, each with where it is now.
class RunFiles {
 public:
  struct File {
    std::uint32_t folder;  // in Folders()
    std::uint32_t trash;   // its trash folder, kept once for every file (TrashFolderOf)
    RecordedFile file;     // without its trash folder
    Whereabouts where;
  };

  RunFiles(int folderFd, const std::string& id);

  // Reads up to `count` more files; false once the record has no more (or a
  // line of it fails its checks: Trouble() says so).
  bool ReadMore(std::size_t count);
  bool Done() const { return done_; }

  const RecordedRun& Run() const { return reader_.Run(); }
  RecordTrouble Trouble() const { return reader_.Trouble(); }
  std::size_t BadLine() const { return reader_.Line(); }
  bool CutShort() const { return done_ && reader_.CutShort(); }

  const std::vector<RecordedFolder>& Folders() const { return folders_; }
  const std::deque<File>& Files() const { return files_; }
  // How many of the files read so far the trash still holds.
  std::size_t InTrash() const { return inTrash_; }
  // The path the file had when the run found it.
  std::string OriginalPath(const File& file) const;
  // The file as its record has it, its trash folder with it.
  RecordedFile Recorded(const File& file) const;

 private:
  std::uint32_t TrashIndex(std::string&& trashFolder);

  RunRecordReader reader_;
  WhereaboutsLookup lookup_;
  std::vector<RecordedFolder> folders_;
  // A run's files share one trash, or a few: each is kept once.
  std::vector<std::string> trashFolders_;
  std::unordered_map<std::string, std::uint32_t> trashIndex_;
  // A deque: a million files that grow never move all at once.
  std::deque<File> files_;
  std::size_t inTrash_ = 0;
  bool done_ = false;
};
