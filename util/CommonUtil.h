#pragma once

#include <QString>
#include <string>

#include "platform/NativePath.h"

class FileSystem;

// Appends the separator to the caller's text unless it already ends with it,
// then returns the text. An empty text becomes the separator alone.
std::string AddTrailingBackslash(std::string& text, char separator = kPathSeparator);

// The text up to and including the last separator (before), or the text
// after it. Without a separator: empty (before), or the whole text.
std::string SplitAtLast(const std::string& text, char separator, bool before);

// Reads a whole text file in the ANSI code page into text. A path without a
// separator is taken to be in the program's folder, and the caller's path
// becomes that full path. False, with text as it was, when no ordinary file
// is there or it cannot be read. Bytes that are not valid in the code page
// come back as U+FFFD.
bool ReadTextFile(FileSystem& fs, std::string& path, QString& text);

// Replaces a file with the text in the ANSI code page, followed by CR LF, in
// one step: the old file stays whole when this fails. The path is completed
// as for ReadTextFile. False when the text holds a character the code page
// cannot store or the file could not be replaced.
bool WriteTextFile(FileSystem& fs, std::string& path, const QString& text);
