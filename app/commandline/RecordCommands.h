// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "platform/messages/MessageText.h"

class ErrorOutput;
class StandardOutput;

// The command line's ways into the run records (cleaning/record).

// --history: every run on record, oldest first, one line each of fields
// between tabs: id, when it began (local time), mode, files removed, files
// that stayed, how it ended, the path it was given (as bytes). A record
// that cannot be read is named on standard error. 0 when every record was
// read, 1 when one was not, 2 when standard output failed.
int ListRuns(StandardOutput& out, ErrorOutput& errors, Language language);

// --history ID: each file of the run, where it is now and its path, between
// a tab, a line each (NUL-ended with `nul`), streamed as the record is read.
// 0 when the record was read to its end, 1 when it was cut short or a line
// failed its checks, 2 when there is no such run or it cannot be read.
int ListRunFiles(const std::string& id, bool nul, StandardOutput& out, ErrorOutput& errors,
                 Language language);

// --undo [ID]: the run's files the trash still holds go back with the rules
// of Ctrl+Z. 0 when every one came back, 1 when some stayed, 2 when there
// is no such run, its record fails a check, or nothing of it is left.
int UndoRun(const std::optional<std::string>& id, ErrorOutput& errors, Language language);
