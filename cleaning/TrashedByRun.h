// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "platform/interfaces/FileIdentity.h"
#include "platform/interfaces/Trash.h"

// A file a run moved into the trash: where the trash holds it, and where it
// was, as the run saw it.
struct TrashedByRun {
  TrashedFile trash;
  std::string folderBelowStart;  // its folder below the run's start folder; "" for that folder
  FileIdentity folder;           // which folder that was: it goes back into no other
  std::string name;              // its own name there
  FileIdentity identity;         // which file it was (the move keeps it)
};
