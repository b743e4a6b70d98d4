// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

// A program run to its end, as a user would run it from a shell.
struct ProgramResult {
  int status = -1;     // the exit status; -1 when it could not run or was killed
  std::string output;  // what it wrote, stdout and stderr together
};

// Runs argv[0] (found on PATH) with the environment of this process and the
// given variables set ("NAME=value"), feeding it `input`. A program still
// running after `seconds` is killed.
ProgramResult RunProgram(const std::vector<std::string>& argv,
                         const std::vector<std::string>& setEnv = {},
                         const std::string& input = std::string(), int seconds = 60);
