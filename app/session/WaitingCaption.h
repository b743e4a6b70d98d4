// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>

#include "platform/interfaces/CleaningRunView.h"

// The window as the session's work sees it, with the count of the requests
// that wait after its caption: whatever the work writes there, the user can
// see how many paths are still to come.
class WaitingCaption : public CleaningRunView {
 public:
  explicit WaitingCaption(CleaningRunView& window) : window_(window) {}

  void SetWaiting(std::size_t waiting);

  bool FolderOnlyChosen() const override { return window_.FolderOnlyChosen(); }
  bool RecycleChosen() const override { return window_.RecycleChosen(); }
  void SetBusy(bool busy) override { window_.SetBusy(busy); }
  void SetCaption(const Message& caption) override;
  void SetTopmost(bool topmost) override { window_.SetTopmost(topmost); }
  void ShowRunOutcome(const Message& line) override { window_.ShowRunOutcome(line); }
  FileListView& File1() override { return window_.File1(); }

 private:
  CleaningRunView& window_;
  std::optional<Message> caption_;
  std::size_t waiting_ = 0;
};
