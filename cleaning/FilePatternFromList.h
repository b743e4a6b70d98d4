#pragma once

#include <string>

class ExtensionListView;

// The file list's pattern from the checked entries of List1, in list order:
// "*." and the entry for each checked entry that is not blank, joined with
// ";" ("*.bak;*.xlk"). Empty when no such entry is checked.
std::string FilePatternFromList(const ExtensionListView& List1);
