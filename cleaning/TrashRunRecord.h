// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <deque>
#include <string>

#include "cleaning/TrashedByRun.h"

// What one run put into the trash, for its undo: the folder it started from
// (each file's folder lies below it) and the files, in the order they went.
struct TrashRunRecord {
  std::string start;  // the path the run held its start folder by
  // A deque: a list of a million files that grows never moves them all in
  // one step, which the window would stand still for.
  std::deque<TrashedByRun> files;
};
