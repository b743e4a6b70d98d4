// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

class QMimeData;

// The local file paths that a drop carries, in order, as native bytes. File
// managers send them as a text/uri-list of percent-encoded file URLs; the
// bytes are decoded here directly, so a name that is not valid UTF-8 arrives
// unchanged. Entries that are not local files (remote URLs) are left out.
std::vector<std::string> DroppedPaths(const QMimeData& data);

// The same for the raw text of a text/uri-list.
std::vector<std::string> PathsFromUriList(const std::string& uriList);

// The local paths a paste carries: the clipboard's text/uri-list as a drop's,
// or else its text, one absolute path or file URL a line (a path copied from
// a terminal or a file manager's location bar). A line that is neither, a
// relative path among them, is left out: it names no folder of its own.
std::vector<std::string> PastedPaths(const QMimeData& data);
