// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline/TerminalMessages.h"

#include "app/commandline/ErrorOutput.h"

namespace {

// Where the window's words point at the window (its list, its options),
// the terminal names what stands behind them there.
Message ForTerminal(const Message& message) {
  switch (message.Id()) {
    case MessageId::kPathNotFound:
      return MessageId::kPathNotFoundOnTerminal;
    case MessageId::kNoExtensionChecked:
      return MessageId::kNoExtensionCheckedInList;
    case MessageId::kAlreadyRegistered:
      return MessageId::kTwiceInList;
    default:
      return message;
  }
}

}  // namespace

MsgAnswer TerminalMessages::Show(const Message& message, MsgStyle style) {
  errors_.Message(OnTerminal(ForTerminal(message), language_));
  return style.buttons == MsgButtons::kYesNo ? MsgAnswer::kNo : MsgAnswer::kOk;
}
