// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

// Shows files in the user's file manager, each selected in its folder: over
// the session bus (org.freedesktop.FileManager1 ShowItems), or, where no
// file manager answers there, the first file's folder opened with xdg-open.
void ShowInFileManager(const std::vector<std::string>& paths);
