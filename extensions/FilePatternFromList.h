// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

class ExtensionList;

// The file list's pattern from the checked entries of the list, in its order:
// "*." and the entry for each checked entry that is not blank, joined with
// ";" ("*.bak;*.xlk"). Empty when no such entry is checked.
std::string FilePatternFromList(const ExtensionList& list);
