#pragma once

#include <vector>

#include "app/OneWindowPerList.h"

// What became of the paths this start handed over to the window, told on
// standard error as a run of the command line tells its own, one line a
// path; gives the exit status, the worst of theirs.
int ReportHandOver(const std::vector<OneWindowPerList::Delivered>& delivered);
