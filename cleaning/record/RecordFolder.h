// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/UniqueFd.h"

// Where the records of the runs live: $XDG_STATE_HOME/baksweep, or
// ~/.local/state/baksweep where XDG_STATE_HOME is unset or not absolute,
// one file a run named after its id ("20270102-184633-120-4242.jsonl": the
// time in UTC to the millisecond and the process, so that ids sort as the
// runs began). The folder is this user's alone (0700, never a link, never
// another user's), as the list file's settings folder is; each record is
// 0600.
std::string RecordFolderPath();

// The folder, held: an O_PATH descriptor, none when it is missing (and not
// to be made), a link, or not this user's.
UniqueFd OpenRecordFolder(bool make);

// The records kept: none older than `age`, and no more than `totalBytes`
// together, the oldest dropped first (the newest is always kept, whatever
// its size: it is the run just done).
struct RecordBounds {
  std::chrono::hours age{24 * 180};
  std::uint64_t totalBytes = 256ull << 20;
};
void DropOldRecords(int folderFd, const RecordBounds& bounds, std::string_view keep = {});

// The ids of the records in the folder, oldest first. Only names of the
// record's own form count: nothing else there is touched.
std::vector<std::string> RecordIds(int folderFd);

// Whether `name` is a record's file name, and the id it names.
bool IsRecordName(std::string_view name);
std::string RecordFileName(std::string_view id);

// A new record, 0600, created where no file of that name is; `id` is the one
// wanted and comes back as the one used (a second run in the same
// millisecond of the same process gets "-2" added).
UniqueFd CreateRecordFile(int folderFd, std::string& id);

// Whether runs are put on record: always, but for the bench's side-by-side
// measure of what the record costs (BAKSWEEP_BENCH_NO_RECORD set).
bool RunsOnRecord();

// The id of a run that begins now.
std::string NewRecordId();
