// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

// Whether the program opens its window: it does when it is given no option
// at all, only paths (or nothing). Any option makes it a command-line run,
// which needs no display.
bool OpensWindow(int argc, char** argv);

// The PATH arguments, byte for byte as given (a name that is not UTF-8 stays
// as it is), without the options. "--" ends the options; a lone "-" is a
// path.
std::vector<std::string> PathArguments(int argc, char** argv);

// The program without its window: reads the options, answers --help and
// --version, refuses bad usage, and otherwise cleans every PATH with
// --no-window. Returns the exit code.
int RunCommandLine(int argc, char** argv);
