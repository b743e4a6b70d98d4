#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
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
    RecordedFile file;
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

 private:
  RunRecordReader reader_;
  WhereaboutsLookup lookup_;
  std::vector<RecordedFolder> folders_;
  // A deque: a million files that grow never move all at once.
  std::deque<File> files_;
  std::size_t inTrash_ = 0;
  bool done_ = false;
};
