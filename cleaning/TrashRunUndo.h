// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstddef>
#include <memory>

#include "cleaning/RunFrame.h"
#include "cleaning/TrashRunRecord.h"
#include "platform/services/PacedPump.h"

class CleaningRunView;
class EventPump;
class FileSystem;
class MessageBoxService;

// The undo of the last trash run (Ctrl+Z): every file the run moved into
// the trash goes back to its place, into its folder as reached beneath the
// run's start folder without following a link, never by a path. A file
// whose place is taken, or whose folder is gone, stays in the trash; one
// the trash no longer holds (put back or removed by other means, or emptied
// with the trash) is not there to stay in it. One message at the end says
// how many of each. Only the run's own entries are touched, each known by
// its trash name and by which file it is.
//
// While it works the window is locked as during a run, and the cancel
// button stops it before the next file. What came back, and what the trash
// no longer holds, leaves the record; what stayed can be tried again.
class TrashRunUndo {
 public:
  TrashRunUndo(CleaningRunView& view, MessageBoxService& messageBox, EventPump& pump,
               FileSystem& fs);

  // The run that just ended; a run that put nothing into the trash (a
  // delete for good, or one that removed nothing) leaves nothing to undo.
  void Remember(std::shared_ptr<const TrashRunRecord> run) { record_ = std::move(run); }
  bool Offered() const { return record_ && !record_->files.empty(); }

  // Ctrl+Z.
  void Undo();
  // The cancel button while the undo works.
  void Command1_Click();

  bool Running() const { return running_; }
  // The window is closing: the undo stops before its next file.
  void Shutdown() { shuttingDown_ = true; }

 private:
  struct Tally;
  // Puts the record's files back until the end or a stop; what stayed and
  // what was not tried become the record.
  Tally PutBackFiles();

  MessageBoxService& messageBox_;
  PacedPump pump_;
  RunFrame frame_;
  FileSystem& fs_;
  // The run's own record until the undo has put files back; then what is
  // left of it, a record of the undo's own.
  std::shared_ptr<const TrashRunRecord> record_;
  bool running_ = false;
  bool cancelled_ = false;
  bool shuttingDown_ = false;
};
