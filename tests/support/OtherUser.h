// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/stat.h>

#include <string>

#include "support/ChildProcess.h"
#include "support/TempTree.h"

// A second real user, "nobody", for the attacks another user can make on
// folders they may write. Only root can switch to that user (setpriv).
constexpr unsigned kOtherUser = 65534;

// Runs a shell command as that user.
inline ProgramResult AsOtherUser(const std::string& command) {
  return RunProgram(
      {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "sh", "-c", command});
}

// Lets that user pass into the test's tree (mkdtemp made it this user's
// alone), so that they can reach the folders the test gives them.
inline bool LetOtherUserIn(const TempTree& tree) {
  return chmod(TempTree::SessionRoot().c_str(), 0711) == 0 && chmod(tree.Root().c_str(), 0755) == 0;
}
