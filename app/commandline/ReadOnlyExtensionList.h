// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

class FileSystem;
class MessageBoxService;

// The file list's pattern ("*.bak;*.xlk") from the checked extensions of the
// list the window would load, read as the window reads it, never saved and
// never renamed. Empty when no extension is checked. `unreadable` is set
// when the list is there but could not be read at all (the user has been
// told): the defaults the window would fall back to are not the user's.
std::string CheckedExtensionsPattern(FileSystem& fs, MessageBoxService& messages, bool& unreadable);
