// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <string>

#include "cleaning/record/RunRecord.h"
#include "platform/files/UniqueFd.h"

// Where a file of a record is now.
enum class Whereabouts {
  kInTrash,         // the trash still holds that very file under its entry
  kPutBack,         // that very file is at its old path again
  kNotInTrash,      // neither: emptied from the trash, or taken out elsewhere
  kRemovedForGood,  // it went for good
  kStayed,          // it never went (RecordedFile::reason says why)
};

// Looks a record's files up, one after the other: each trash folder is
// opened once, and only when it, and its files/, are real folders of this
// user (what another user's trash holds tells nothing about ours).
class WhereaboutsLookup {
 public:
  Whereabouts Of(const RecordedFolder& folder, const RecordedFile& file);

 private:
  // The files/ folder of a trash; none when it is not this user's.
  int FilesOf(const std::string& trashFolder);

  std::map<std::string, UniqueFd> files_;
};

// A stable word for each, as a script reads it ("in-trash").
const char* WhereaboutsKey(Whereabouts where);
