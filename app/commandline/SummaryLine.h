// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

#include "platform/interfaces/Message.h"

// The line that ends a run of the command line, and each path a start
// handed over to a window: files removed, files that stayed, folders
// visited.
Message SummaryLine(bool dryRun, std::size_t removed, std::size_t stayed, std::size_t folders);
