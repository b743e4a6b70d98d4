// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// A path as a drop would carry it: absolute, without "." components, doubled
// or trailing separators. A relative path is taken from the current folder.
// ".." is resolved as the kernel resolves it (links before it followed), so
// the result names what the path named; everything after the last ".." is
// kept as written. Empty for an empty path.
std::string AbsolutePath(const std::string& path);
