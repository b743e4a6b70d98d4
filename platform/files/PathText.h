// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

// Paths as the program keeps them, by their text alone: nothing here looks
// at the disk, so ".." and links are the caller's to have resolved.

// The separator of the platform's paths.
inline constexpr char kPathSeparator = '/';

// A full path of a folder as the program keeps it: no doubled separator, and
// no trailing one but for the root.
std::string NormalizeFolderPath(std::string_view path);

// `path` ending with one separator, as the start of the paths beneath it
// ("" becomes the root).
std::string WithTrailingSeparator(std::string path);
// `path` without the separators it ends with; the root stays itself.
std::string WithoutTrailingSeparator(std::string path);

// `name` in `folder`, with one separator between them whether or not the
// folder ends with one.
std::string JoinPath(std::string_view folder, std::string_view name);

// The folder that holds the last name of `path` (an absolute path): "/a"
// for "/a/b" and "/a/b/", the root for "/a" and for the root itself.
std::string ParentFolder(std::string_view path);

// The part of `path` below `folder`: "" for the folder itself, nothing when
// `path` lies elsewhere. Both without doubled separators; the folder with or
// without its trailing one. A name that merely starts with the folder's last
// name ("/a/bc" for "/a/b") lies elsewhere.
std::optional<std::string> PathBelow(std::string_view path, std::string_view folder);
