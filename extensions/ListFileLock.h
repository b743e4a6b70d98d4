// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "platform/files/FileLock.h"

class FileSystem;

// One writer per list file, whoever starts the program: the hand-over to a
// running window only reaches windows that share this one's runtime folder,
// and a window of another user, or one started through sudo, does not.
//
// A window holds two flocks for as long as it runs: one on bak.lst.lock
// beside the list, made by the first window that needs it, and one on the
// list file itself. The first is what every window meets; the second is the
// one a window meets where the folder lets it write bak.lst but not make a
// file beside it, and it stays on the file there, which is written in place
// and never replaced. Wherever the folder can be written, the lock file
// holds even when the list is replaced or put aside.
class ListFileLock {
 public:
  ListFileLock(FileSystem& fs, const std::string& listPath);

  // Whether this window is the list's one writer: neither lock is held by
  // another window, and no lock file is there that could not be opened.
  bool IsWriter() const;

 private:
  FileLock besideList_;
  FileLock list_;
};
