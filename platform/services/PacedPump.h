// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>

#include "platform/interfaces/EventPump.h"

// Keeps a window answering through long work. The work calls PumpIfDue() as
// often as it likes (once a file, once a folder, once a batch of names), and
// the events are handled once the interval has passed since the last pump
// ended: a folder of a million files repaints, takes the cancel click and
// the close request within a frame or two instead of after its last file.
//
// Reading a steady clock costs some tens of nanoseconds, far below what one
// file costs the work, so the clock is read at every call.
class PacedPump : public EventPump {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kInterval{16};

  explicit PacedPump(EventPump& pump) : pump_(pump) {}

  // A fixed point of the work: pumps now.
  void Pump() override;
  // Pumps now, as time calls for.
  void PumpOnTime() override;
  // Pumps when the interval has passed since the last pump. Work that runs
  // inside a pump (a listing asked for by a repaint) pumps nothing.
  void PumpIfDue() {
    if (Clock::now() >= due_) PumpOnTime();
  }
  // The end of the work, its inputs still locked (EventPump::PumpAll).
  void PumpAll() override;

 private:
  template <typename F>
  void Run(F pump);

  EventPump& pump_;
  Clock::time_point due_ = Clock::now() + kInterval;
  bool pumping_ = false;
};
