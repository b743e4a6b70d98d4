// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Tests that mount a file system of their own (ScratchMount) and tests that
// run a tool which reads the trash at the top of every mount (trash-list,
// trash-restore, gio's trash) keep apart: a listing never meets another
// test's mount, nor one that comes or goes while it reads. A mount holds the
// lock alone for as long as it stands; listings share it. Within one test
// process the lock is taken once: a test lists under its own mount.
class MountsLock {
 public:
  enum class Use { kMounting, kListingEveryMount };
  explicit MountsLock(Use use);
  ~MountsLock();
  MountsLock(const MountsLock&) = delete;
  MountsLock& operator=(const MountsLock&) = delete;
};
