#pragma once

#include <cstdint>

// Which file an entry is, whatever its name: its device and inode, and for
// a file its modification time. A rename keeps all three, so a file moved
// into the trash and back is the same file; an inode freed when the trash
// was emptied and given to a new file does not make that file pass for it.
// A folder's own time changes as its files come and go: for a folder it is 0.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t modifiedNs = 0;
  bool operator==(const FileIdentity&) const = default;
};
