// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/interfaces/Message.h"

class FileListView;

// The window as a run sees it: the choices it reads, the busy state it
// sets, the caption it sets and the file list it points at folders. The
// main window implements it.
class CleaningRunView {
 public:
  virtual ~CleaningRunView() = default;

  // Option1(0), the folder alone, is chosen; otherwise Option1(1), the tree.
  virtual bool FolderOnlyChosen() const = 0;
  // Check1: files go into the trash rather than for good.
  virtual bool RecycleChosen() const = 0;

  // Busy, the window locks every input and shows its cancel button, as it
  // sees fit; idle again, all is as before.
  virtual void SetBusy(bool busy) = 0;
  // The window's caption, exactly this message.
  virtual void SetCaption(const Message& caption) = 0;
  // Puts the window above all others, or back among them.
  virtual void SetTopmost(bool topmost) = 0;

  // The status-bar line that says what a run did, when it removed something.
  virtual void ShowRunOutcome(const Message& line) = 0;

  virtual FileListView& File1() = 0;
};
