// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// Folds a name for a comparison without regard to case, character by
// character (Unicode simple case folding). Bytes that are not UTF-8 stay as
// they are.
std::string FoldCase(std::string_view text);

// Whether every byte of the text is ASCII: such a text folds byte by byte.
bool IsAscii(std::string_view text);
