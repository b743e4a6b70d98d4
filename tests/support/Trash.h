#pragma once

#include <cstdlib>
#include <string>

// The trash of the test's own home (TestMain sets XDG_DATA_HOME first).
inline std::string TrashFolder() { return std::string(std::getenv("XDG_DATA_HOME")) + "/Trash"; }
