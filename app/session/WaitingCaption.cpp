// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/session/WaitingCaption.h"

// A changed count redraws the last caption through SetCaption, or kProductName before any was set.
void WaitingCaption::SetWaiting(std::size_t waiting) {
  if (waiting == waiting_) return;
  waiting_ = waiting;
  SetCaption(caption_.value_or(MessageId::kProductName));
}

void WaitingCaption::SetCaption(const Message& caption) {
  // Kept without the count, so that redrawing never adds a second one.
  caption_ = caption;
  window_.SetCaption(
      waiting_ == 0 ? caption : Message(MessageId::kCaptionWaiting).With(caption).With(waiting_));
}
