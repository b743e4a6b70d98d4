// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "app/OneWindowPerList.h"

// What became of the paths this start handed over to the window, told on
// standard error as a run of the command line tells its own, one line a
// path; gives the exit status, the worst of theirs.
int ReportHandOver(const std::vector<OneWindowPerList::Delivered>& delivered);
