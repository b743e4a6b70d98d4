// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Lets the user-interface events that are already queued be handled, then
// returns. Long work calls it so that the window repaints and the cancel
// button stays live: at fixed points, and in between whenever some time has
// passed (see PacedPump).
class EventPump {
 public:
  virtual ~EventPump() = default;
  // At a fixed point of the work.
  virtual void Pump() = 0;
  // In the middle of the work, because time has passed since the last pump.
  virtual void PumpOnTime() { Pump(); }
  // At the end of the work, while its inputs are still locked: everything
  // the window system has for the program, what is still on its way included,
  // is handled now, against the window as the user saw it when acting.
  virtual void PumpAll() { Pump(); }
};
