#pragma once

#include <string>

class ExtensionList;

// The file list's pattern from the checked entries of the list, in its order:
// "*." and the entry for each checked entry that is not blank, joined with
// ";" ("*.bak;*.xlk"). Empty when no such entry is checked.
std::string FilePatternFromList(const ExtensionList& list);
