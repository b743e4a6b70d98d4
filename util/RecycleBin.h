#pragma once

#include <string>

// Moves one file into the recycle bin without a question or an error dialog.
// Every failure is passed over: the file then stays where it is. It never
// falls back to a delete for good.
void MoveToRecycleBin(const std::string& path);
