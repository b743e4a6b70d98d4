// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ctime>
#include <string>

// The record of one trashed file, as the freedesktop.org trash has it in
// info/NAME.trashinfo, so that every trash client reads and restores it.

// A path as the Path= key holds it: every byte but the unreserved characters
// of a URI and "/" percent-encoded, byte by byte, so names that are not
// UTF-8 come back as the same bytes.
std::string EncodeTrashPath(const std::string& path);

// The date as DeletionDate= holds it: local time, YYYY-MM-DDThh:mm:ss.
std::string TrashDeletionDate(std::time_t when);

// The whole record. `encodedPath` is EncodeTrashPath of the original path
// (absolute for the home trash, relative to the top folder for a trash at
// the top of a mount).
std::string TrashInfoText(const std::string& encodedPath, const std::string& deletionDate);
