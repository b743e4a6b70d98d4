// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// Where trash folders are, as the freedesktop.org trash places them.

// This user's home trash: $XDG_DATA_HOME/Trash, or ~/.local/share/Trash when
// XDG_DATA_HOME is unset or not absolute. Empty when there is no home.
std::string HomeTrashFolder();

// Whether a folder's own name is that of a trash at the top of a mount:
// ".Trash" (shared, one folder per user inside) or ".Trash-<uid>" of any user.
bool IsTopTrashName(const std::string& name);

// Whether `path` is a trash folder: the home trash, or a top-of-mount trash
// by its name.
bool IsTrashFolder(const std::string& path);

// Whether `path` is a trash folder or lies inside one (links followed).
bool IsInsideTrash(const std::string& path);
