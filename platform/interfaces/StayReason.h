// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Why a file a run listed is still where it was. The run shows the reason of
// the first such file at its end.
enum class StayReason {
  kNone,              // it went
  kNoTrash,           // no trash on its file system could take it
  kTrashNotOwn,       // its file system's trash is another user's, or a link
  kPermissionDenied,  // this user may not remove it or write the trash
  kReadOnly,          // the file system is mounted read-only
  kInUse,             // the system holds it busy
  kGone,              // it had vanished by its turn
  kFolderChanged,     // its folder is no longer the folder that was listed
  kNoSpace,           // the trash's file system is full
  kOther,             // anything else the system answered
};

// Whether the file is still there for the user to find: a file that vanished
// or became a folder since it was listed did not stay behind.
inline bool FileStayed(StayReason reason) {
  return reason != StayReason::kNone && reason != StayReason::kGone &&
         reason != StayReason::kFolderChanged;
}
