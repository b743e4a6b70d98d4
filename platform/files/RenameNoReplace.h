// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the entry is moved without replacing what is at its new name.
enum class NoReplaceWay {
  // renameat2 with RENAME_NOREPLACE, and the fallback below where the file
  // system does not know the flag.
  Best,
  // The fallback alone: a hard link to the new name (which the kernel never
  // makes over an entry) and the old name's removal; where the file system
  // has no hard links (or the entry is a folder), a look at the new name and
  // a plain rename.
  WithoutFlag,
};

// Renames the entry `from` of the folder fromFd to `to` of toFd, a link as
// the link it is, and never over an entry already at `to` (errno EEXIST
// then). False with errno set when it did not move.
bool RenameNoReplace(int fromFd, const char* from, int toFd, const char* to,
                     NoReplaceWay way = NoReplaceWay::Best);
