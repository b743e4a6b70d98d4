// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/interfaces/Message.h"

// The message at the end of a run whose record could not be written: the
// run went on, and the user learns once that it is not in the history.
Message NotOnRecordMessage();
