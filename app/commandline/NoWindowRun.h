// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "cleaning/BatchRun.h"
#include "platform/messages/MessageText.h"

class StandardOutput;

// A command-line run as its options asked for it.
struct NoWindowRequest {
  BatchOptions options;
  bool verbose = false;                    // each removed file is listed as it goes
  bool nulTerminated = false;              // a list ends each path with a NUL
  Language language = Language::kEnglish;  // of every text
  std::vector<std::string> paths;
};

// Cleans every path with the checked extensions of the user's list (read,
// never saved), lists what a dry run would remove (or, verbose, what goes as
// it goes) on `out`, shows how far it has come on a terminal, stops between
// files on SIGINT, SIGTERM or SIGHUP, and ends with one summary line on
// standard error. Exits 0 when every file went, 1 when
// some stayed or a folder that had become a link was passed over, 2 when a
// path is not there or neither a file nor a folder, the list could not be
// read, no extension is checked or standard output could not be written;
// 128 + the signal when one stopped it.
int RunWithoutWindow(const NoWindowRequest& request, StandardOutput& out);
