// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <ostream>
#include <string>

// Reads the results file, prints the table of medians and ratios (Markdown)
// with the targets, and writes plot.dat and plot.gp into outDir for a plot of
// time against tree size. False when a run failed its check; a missed target
// only shows in the table.
bool PrintReport(const std::string& resultsFile, const std::string& outDir, std::ostream& out);
