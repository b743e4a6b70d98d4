// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <utility>

#include "platform/interfaces/MessageBoxService.h"

// The window's boxes, counted while they show: no request is served behind
// an open box, and the last one to close lets the next request go.
class TrackedMessageBox : public MessageBoxService {
 public:
  TrackedMessageBox(MessageBoxService& boxes, std::function<void()> allClosed)
      : boxes_(boxes), allClosed_(std::move(allClosed)) {}

  MsgAnswer Show(const Message& message, MsgStyle style) override {
    return Counted([&] { return boxes_.Show(message, style); });
  }
  MsgAnswer Ask(const PathQuestion& question) override {
    return Counted([&] { return boxes_.Ask(question); });
  }
  void CloseOpenBox() override { boxes_.CloseOpenBox(); }

  bool AnyOpen() const { return open_ != 0; }

 private:
  MsgAnswer Counted(const std::function<MsgAnswer()>& show) {
    ++open_;
    const MsgAnswer answer = show();
    if (--open_ == 0) allClosed_();
    return answer;
  }

  MessageBoxService& boxes_;
  std::function<void()> allClosed_;
  int open_ = 0;
};
