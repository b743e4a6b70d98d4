// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/interfaces/KeyCodes.h"

class QKeyEvent;

// The key of a Qt key event, for the keys the handlers could care about;
// Key::kOther for the rest.
Key KeyOf(const QKeyEvent& event);
ShiftState ShiftStateOf(const QKeyEvent& event);
