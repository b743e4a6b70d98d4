// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/WindowEventPump.h"

#include <QGuiApplication>

// Handles what is queued, asks the window server for everything it has sent
// before this request, and handles that too.
void WindowEventPump::PumpAll() { QGuiApplication::sync(); }
