#pragma once

#include <string>

class Form1;

// Cleans a path given to the program (on its command line, or handed over by
// a second start) as a drop of that path on File1 cleans it: at once when
// the window is idle, turned away while a run is on.
void CleanAsDrop(Form1& window, const std::string& path);
