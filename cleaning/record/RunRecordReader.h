// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "cleaning/record/RunRecord.h"
#include "platform/files/UniqueFd.h"

// Why a record, or a line of it, is not read. Anything in the record folder
// may have been edited by hand, cut short, replaced with garbage or with a
// link: nothing of it is believed until it has passed these checks.
enum class RecordTrouble {
  kNone,
  kNotThere,    // no such record
  kNotOwn,      // a link, not a plain file, another user's, or open to others
  kUnreadable,  // the system refused to read it
  kNotARecord,  // its first line is not the line a run begins with
  kBadLine,     // a line that is not a line of a record (Line() says which)
};

// Reads one record a line at a time, never more than a megabyte of it at
// once, so that a record of a million files streams; each line is checked
// before anything of it is handed on. A last line without its line end is
// what a kill in the middle of a write leaves: the record is cut short there,
// and nothing is wrong with the lines before it.
class RunRecordReader {
 public:
  RunRecordReader(int folderFd, std::string_view id);
  RunRecordReader(const RunRecordReader&) = delete;
  RunRecordReader& operator=(const RunRecordReader&) = delete;

  // The run's first line; only when Trouble() is kNone after the reader was
  // made.
  const RecordedRun& Run() const { return run_; }

  // The next file of the record, with the folder it is in (valid until the
  // next call); false at the record's end, and at a line that fails its
  // checks (Trouble() says so).
  bool Next(RecordedFolder const*& folder, RecordedFile& file);

  // Once Next has returned false: the run's last line, when it has one.
  const std::optional<RecordedEnd>& End() const { return end_; }
  bool CutShort() const { return !end_; }

  RecordTrouble Trouble() const { return trouble_; }
  // The line (from 1) that failed its checks.
  std::size_t Line() const { return lineNumber_; }

  // The last line alone, read from the end of the file: what a list of the
  // runs needs, without reading every file of every run. Nothing when the
  // record has no last line of a run's end (it was cut short).
  std::optional<RecordedEnd> ReadEndOnly();

 private:
  // The next whole line; false at the end of the file (or a line cut short
  // there) or on a failure.
  bool NextLine(std::string_view& line);
  bool Fail(RecordTrouble trouble);

  UniqueFd fd_;
  std::string buffer_;
  std::size_t start_ = 0;  // of the next line in buffer_
  bool eof_ = false;
  std::size_t lineNumber_ = 0;
  RecordTrouble trouble_ = RecordTrouble::kNone;
  RecordedRun run_;
  RecordedFolder folder_;
  bool inFolder_ = false;
  std::optional<RecordedEnd> end_;
};

// The parts of a record a script might write wrongly, checked one line at a
// time: also for the fuzz target.
std::optional<RecordedRun> ParseRunLine(std::string_view line);
std::optional<RecordedEnd> ParseEndLine(std::string_view line);
std::optional<RecordedFolder> ParseFolderLine(std::string_view line, bool toTrash);
std::optional<RecordedFile> ParseFileLine(std::string_view line, bool toTrash);
