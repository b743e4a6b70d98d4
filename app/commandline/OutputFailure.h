// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/interfaces/Message.h"

// The message for standard output that could not be written, with errno
// `error` as the user reads it.
Message OutputFailure(int error);
