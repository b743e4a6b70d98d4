// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// How a request to clean a path ended, as the one who made it is told.
enum class RequestEnd : std::uint8_t {
  kCleaned = 0,  // the run went to its end
  kStopped,      // the run was stopped before its end (the cancel button, no extension checked)
  kNotThere,     // the path was not there when its turn came
  kDeclined,     // the user answered No to the question
  kRefused,      // the window closed before its turn
};

struct RequestOutcome {
  RequestEnd end = RequestEnd::kRefused;
  std::size_t removed = 0;    // files
  std::size_t stayed = 0;     // files the run could not remove
  std::size_t folders = 0;    // folders it listed
  std::string recordId = {};  // of the run's record; empty when it left none
};

// The exit status of the command line for the same outcome: 0 when every
// file went, 1 when some stayed (or the run was stopped), 2 when nothing was
// cleaned at all (not there, declined, refused).
int ExitCodeOf(const RequestOutcome& outcome);
