// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// Which file an entry is, whatever its name: its device and inode, its
// owner, and for a file its modification time. A rename keeps them all, so
// a file moved into the trash and back is the same file; an inode freed when
// the trash was emptied and given to a new file does not make that file pass
// for it. A folder's own modification time changes as its files come and
// go: for a folder the time is when it was made, where the file system
// keeps that (0 where it does not), and its owner tells a folder another
// user made on the freed inode from the one that was there.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t modifiedNs = 0;
  std::uint32_t owner = 0;
  bool operator==(const FileIdentity&) const = default;
};
