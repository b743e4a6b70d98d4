// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>

#include <string>

#include "platform/files/UniqueFd.h"

// Opens the folder `name` of `parentFd` (AT_FDCWD: a path) as an O_PATH
// descriptor when it is a real folder, never a link, owned by `uid`; none
// otherwise. A trash folder another user made, or a link put in its place,
// must neither take this user's files nor hand files back as theirs.
UniqueFd OpenOwnFolder(int parentFd, const char* name, uid_t uid);

// OpenOwnFolder, creating the folder 0700 first when it is missing.
UniqueFd MakeOwnFolder(int parentFd, const char* name, uid_t uid);

// mkdir -p, every folder it makes 0700: the folders that lead to a user's
// settings or trash are that user's alone. True when `path` is a folder
// afterwards.
bool MakeOwnFolders(const std::string& path);
