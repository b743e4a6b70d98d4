// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/services/QtEventPump.h"

// The pump of a program with windows: at the end of long work it makes a
// round trip to the window server first, since a click the user made a
// moment ago may still be on its way to the program.
class WindowEventPump : public QtEventPump {
 public:
  void PumpAll() override;
};
