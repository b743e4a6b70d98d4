// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <optional>

#include "platform/interfaces/Message.h"

class CleaningRunView;
class EventPump;
class MessageBoxService;
enum class MsgAnswer : int;
struct MsgStyle;
struct PathQuestion;

// The frame every piece of work of the window runs in, a run as an undo:
// while it works every input is locked, the cancel button lies over the
// options and the caption says what it does; at its end what the user did
// meanwhile is handled against the window still locked, the window comes
// back as it was, and the status bar says what the work did.
class RunFrame {
 public:
  RunFrame(CleaningRunView& view, EventPump& pump) : view_(view), pump_(pump) {}

  void Open(const Message& caption);
  // The work is done; its line goes to the status bar unless the window is
  // closing, when no one would read it.
  void Close(const std::optional<Message>& outcomeLine, bool closing);

  // A box the user must see: the window is lifted above all others while it
  // shows. Returns the button pressed.
  MsgAnswer ShowAboveAll(MessageBoxService& messageBox, const Message& message, MsgStyle style);
  MsgAnswer AskAboveAll(MessageBoxService& messageBox, const PathQuestion& question);

 private:
  MsgAnswer AboveAll(const std::function<MsgAnswer()>& show);

  CleaningRunView& view_;
  EventPump& pump_;
};
