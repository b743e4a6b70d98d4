// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/interfaces/MessageBoxService.h"
#include "platform/messages/MessageText.h"

class ErrorOutput;

// The window's message boxes for a run without a window: each message goes
// to standard error in the terminal's language, a line for each of its
// lines, and nothing waits for an answer. A question is answered No, so
// nothing that asks first ever happens unasked.
class TerminalMessages : public MessageBoxService {
 public:
  TerminalMessages(ErrorOutput& errors, Language language) : errors_(errors), language_(language) {}
  MsgAnswer Show(const Message& message, MsgStyle style) override;

 private:
  ErrorOutput& errors_;
  const Language language_;
};
