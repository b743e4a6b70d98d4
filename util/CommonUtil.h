#pragma once

#include <string>

#include "platform/NativePath.h"

// Appends the separator to the caller's text unless it already ends with it,
// then returns the text. An empty text becomes the separator alone.
std::string AddTrailingBackslash(std::string& text, char separator = kPathSeparator);

// The text up to and including the last separator (before), or the text
// after it. Without a separator: empty (before), or the whole text.
std::string SplitAtLast(const std::string& text, char separator, bool before);
