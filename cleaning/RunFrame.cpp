// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cleaning/RunFrame.h"

#include "platform/interfaces/CleaningRunView.h"
#include "platform/interfaces/EventPump.h"
#include "platform/interfaces/MessageBoxService.h"

void RunFrame::Open(const Message& caption) {
  view_.SetBusy(true);
  view_.SetCaption(caption);
}

void RunFrame::Close(const std::optional<Message>& outcomeLine, bool closing) {
  // Handled once the cancel button is gone, a click aimed at it would land
  // on the option beneath it (Qt picks the widget under the pointer when it
  // delivers a click, not when the click is made).
  pump_.PumpAll();
  view_.SetCaption(MessageId::kProductName);
  view_.SetBusy(false);
  if (!closing && outcomeLine) view_.ShowRunOutcome(*outcomeLine);
}

MsgAnswer RunFrame::ShowAboveAll(MessageBoxService& messageBox, const Message& message,
                                 MsgStyle style) {
  return AboveAll([&] { return messageBox.Show(message, style); });
}

MsgAnswer RunFrame::AskAboveAll(MessageBoxService& messageBox, const PathQuestion& question) {
  return AboveAll([&] { return messageBox.Ask(question); });
}

MsgAnswer RunFrame::AboveAll(const std::function<MsgAnswer()>& show) {
  view_.SetTopmost(true);
  pump_.Pump();
  const MsgAnswer answer = show();
  view_.SetTopmost(false);
  return answer;
}
