// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/services/QtEventPump.h"

#include <QCoreApplication>

void QtEventPump::Pump() { QCoreApplication::processEvents(); }
