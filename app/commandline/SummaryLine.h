#pragma once

#include <QString>
#include <cstddef>

// The line that ends a run of the command line, and each path a start
// handed over to a window: files removed, files that stayed, folders
// visited.
QString SummaryLine(bool japanese, bool dryRun, std::size_t removed, std::size_t stayed,
                    std::size_t folders);
