#pragma once

#include <string>

class QWidget;

// Moves one file into the recycle bin without a question or an error dialog.
// Every failure is passed over: the file then stays where it is. It never
// falls back to a delete for good.
void MoveToRecycleBin(QWidget* owner, const std::string& path);
