// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/files/UniqueFd.h"

// An exclusive flock on one file, held while this lives. The kernel lets go
// of it when the process ends, however it ends: a window that was killed
// leaves no lock behind, and nothing has to tell a stale lock from a live one.
class FileLock {
 public:
  enum class State {
    kHeld,     // this process holds it
    kBusy,     // another open of the file holds it
    kNone,     // no file to lock, or a file system that keeps no locks
    kRefused,  // something is there that is not to be opened: a link, not a file
  };
  // What to do when another open of the file holds it.
  enum class Wait {
    kNever,      // give up: the lock is kBusy
    kUntilFree,  // wait until the other lets go
  };

  FileLock() = default;
  explicit FileLock(State state) : state_(state) {}
  // Locks the open file, which this then holds.
  explicit FileLock(UniqueFd file, Wait wait = Wait::kNever);

  State GetState() const { return state_; }

 private:
  UniqueFd file_;
  State state_ = State::kNone;
};
