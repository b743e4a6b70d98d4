// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "support/MountsLock.h"

// A file system of its own, mounted for one test at a folder of its tree: a
// small ext4 image on a loop device, or a tmpfs. Mounting needs root; where
// it is not permitted, Mounted() is false and Why() says what failed. No
// test that reads the trash of every mount runs while it stands.
class ScratchMount {
 public:
  enum class Kind { Ext4, Tmpfs };
  ScratchMount(const std::string& where, Kind kind);
  ~ScratchMount();
  ScratchMount(const ScratchMount&) = delete;
  ScratchMount& operator=(const ScratchMount&) = delete;

  bool Mounted() const { return mounted_; }
  const std::string& Why() const { return why_; }
  const std::string& Path() const { return where_; }

 private:
  MountsLock lock_{MountsLock::Use::kMounting};
  std::string where_;
  std::string image_;
  std::string why_;
  bool mounted_ = false;
};
