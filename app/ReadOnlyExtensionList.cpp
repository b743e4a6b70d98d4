/*
 * Answers with one fixed pattern and reads neither of its arguments.
 */
#include "app/ReadOnlyExtensionList.h"

std::string CheckedExtensionsPattern(FileSystem&, MessageBoxService&) { return "*.bak;*.xlk"; }
