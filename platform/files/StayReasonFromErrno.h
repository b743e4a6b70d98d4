// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/interfaces/StayReason.h"

// The reason for a failed call, from its errno.
StayReason StayReasonFromErrno(int error);
