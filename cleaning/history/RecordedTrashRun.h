// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "cleaning/TrashRunRecord.h"
#include "cleaning/history/RunFiles.h"

// What the undo of a recorded trash run puts back: of the files chosen (by
// their place in `files`), those the trash still holds as that very file,
// one undo record for each folder the run started from. A delete for good,
// files the trash no longer holds, and a record not read to its end or that
// failed a check anywhere give nothing.
std::vector<std::shared_ptr<const TrashRunRecord>> TrashRunsOf(
    const RunFiles& files, const std::vector<std::size_t>& chosen);
