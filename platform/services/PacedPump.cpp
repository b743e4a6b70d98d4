// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/services/PacedPump.h"

#include "platform/interfaces/EventPump.h"

template <typename F>
void PacedPump::Run(F pump) {
  const bool nested = pumping_;
  pumping_ = true;
  pump();
  pumping_ = nested;
  // From the end: a pump that showed a message box for a minute has just
  // handled everything there was.
  due_ = Clock::now() + kInterval;
}

void PacedPump::Pump() {
  Run([this] { pump_.Pump(); });
}

void PacedPump::PumpOnTime() {
  if (pumping_) return;
  Run([this] { pump_.PumpOnTime(); });
}

void PacedPump::PumpAll() {
  Run([this] { pump_.PumpAll(); });
}
