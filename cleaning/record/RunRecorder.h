// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>

#include "cleaning/record/RunRecord.h"
#include "platform/files/UniqueFd.h"

struct TrashOutcome;

// The record of one run, written as the run goes: a folder's lines go to the
// file in one write once its files are done (or once they fill a large
// buffer), so a run killed at any moment leaves a record that holds every
// folder before the one under way. The file is made at the first line, so a
// run that removed nothing and left nothing leaves no record.
//
// A record that cannot be written never stops a run: the recorder stops
// writing and says so (NotOnRecord), for the run to tell at its end.
// Safe to share between the workers of a run.
class RunRecorder {
 public:
  // A recorder that records nothing and never fails: a dry run's.
  RunRecorder() = default;
  explicit RunRecorder(RecordedRun run);
  RunRecorder(const RunRecorder&) = delete;
  RunRecorder& operator=(const RunRecorder&) = delete;

  // Lines of one or more folders, each line ending in LF.
  void Append(const std::string& lines);
  // The last line, once the run's workers are done; nothing is written
  // after it. A run whose record was never made (nothing to say) makes
  // none now.
  void End(const RecordedEnd& end);

  // The record's id, once it is made; empty before.
  std::string Id() const;
  // Something was to be written and is not: the run is not (or not wholly)
  // on record.
  bool NotOnRecord() const;

 private:
  // The file, made and headed; false when it cannot be.
  bool Made();
  void Write(const std::string& bytes);

  bool recording_ = false;
  RecordedRun run_;
  std::mutex mutex_;  // while the file is made
  UniqueFd file_;
  std::atomic<bool> made_{false};
  std::atomic<bool> failed_{false};
  bool ended_ = false;
};

// The lines of one folder of a run, rendered where its files go (on the
// worker that cleans it) and handed to the recorder as the folder ends, or
// in pieces of about a megabyte through a folder of a million files. Each
// piece starts with the folder's own line, so that pieces of two folders may
// be handed over in any order.
class FolderLines {
 public:
  FolderLines(RunRecorder& recorder, const RecordedFolder& folder);
  ~FolderLines();
  FolderLines(const FolderLines&) = delete;
  FolderLines& operator=(const FolderLines&) = delete;

  // A file that went: into the trash (`moved` says where) or for good.
  void Removed(const std::string& name, const TrashOutcome* moved);
  void Stayed(const std::string& name, StayReason reason);
  // What is left goes to the recorder (the destructor does it too).
  void Done();

 private:
  void StartLine(const char* type, const std::string& name);
  void EndLine();

  RunRecorder& recorder_;
  std::string folderLine_;
  std::string lines_;
};

// The line formats, one function each, shared with the tests of the reader.
std::string RunLine(const RecordedRun& run);
std::string EndLine(const RecordedEnd& end);
std::string FolderLine(const RecordedFolder& folder);
const char* StayReasonKey(StayReason reason);
