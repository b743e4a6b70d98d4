// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "platform/interfaces/MessageBoxService.h"

// The question asked before a path from outside the window is cleaned: it
// names the path, and the scope and the mode the options stand at.
PathQuestion CleanQuestion(const std::string& path, bool folderOnly, bool toTrash);
