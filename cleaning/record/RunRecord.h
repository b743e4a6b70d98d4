// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/interfaces/FileIdentity.h"
#include "platform/interfaces/StayReason.h"

// What the record of one run holds, as it is written and as it is read back.
// The record is a file of JSON Lines (docs/baksweep.1, README): one object a
// line, so that a run killed in the middle leaves every line before its last
// readable, and a script reads it with jq a line at a time.

// Which way the run came in.
enum class RunVia { kWindow, kHandOver, kCommandLine };

// How the run ended. A record without its last line was cut short: the run
// was killed, or the machine stopped, before it could say.
enum class RunEnd { kDone, kCancelled, kSignal, kCutShort };

// The first line: what the run was asked to do.
struct RecordedRun {
  std::string id;     // the record's file name without ".jsonl"
  std::string began;  // ISO 8601, UTC, to the millisecond
  RunVia via = RunVia::kWindow;
  std::string path;  // the path the run was given, as bytes
  bool folderOnly = false;
  bool toTrash = false;
  std::vector<std::string> extensions;  // the patterns it looked for ("*.bak")
};

// The last line: how it ended and what it did.
struct RecordedEnd {
  std::string ended;
  RunEnd end = RunEnd::kCutShort;
  int signal = 0;  // for kSignal
  std::size_t removed = 0;
  std::size_t stayed = 0;
  std::size_t folders = 0;  // the folders it cleaned
};

// A folder whose files follow. For a trash run it says where the undo puts
// them back: beneath which start folder, and which folder it must find there.
struct RecordedFolder {
  std::string path;   // absolute
  std::string start;  // the folder the run held; its files lie below it
  std::string below;  // the folder's path below the start; "" for the start itself
  FileIdentity identity;
};

// A file of a folder: one that went, or one that stayed and why.
struct RecordedFile {
  std::string name;  // in its folder
  bool removed = true;
  // Where the trash holds it (both empty for a file removed for good).
  std::string trashFolder;
  std::string trashEntry;                 // files/<trashEntry> and info/<trashEntry>.trashinfo
  FileIdentity identity;                  // which file went into the trash
  StayReason reason = StayReason::kNone;  // of a file that stayed
};

// The time a record gives, now: ISO 8601 in UTC, to the millisecond.
std::string RecordTime();
// The patterns a file list's pattern ("*.bak;*.xlk") looks for, one by one.
std::vector<std::string> RecordedPatterns(const std::string& pattern);
