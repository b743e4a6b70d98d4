// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstddef>
#include <string>

class FileSystem;

// The text up to and including the last separator (before), or the text
// after it. Without a separator: empty (before), or the whole text.
std::string SplitAtLast(const std::string& text, char separator, bool before);

// What went wrong in reading a text file, for a caller that must tell a
// file that is not there from one that is there but could not be had.
enum class TextFileProblem {
  kNone,
  kMissing,     // no ordinary file there
  kUnreadable,  // there, but it could not be read or converted, or it is too large
  kBadBytes,    // read, but holding bytes that are not valid in the code page
};

// Text files larger than this are refused as unreadable: no text file of the
// program comes near it, and reading one would take seconds and gigabytes.
inline constexpr std::size_t kMaxTextFileBytes = std::size_t{64} << 20;

// Reads a whole text file in the ANSI code page into text. A path without a
// separator is taken to be in the program's folder, and the caller's path
// becomes that full path. False, with text as it was, when no ordinary file
// is there or it cannot be read. Bytes that are not valid in the code page
// come back as U+FFFD. problem, when given, says what went wrong.
bool ReadTextFile(FileSystem& fs, std::string& path, QString& text,
                  TextFileProblem* problem = nullptr);

// Replaces a file with the text in the ANSI code page, followed by CR LF, in
// one step: the old file stays whole when this fails. The path is completed
// as for ReadTextFile. False when the text holds a character the code page
// cannot store or the file could not be replaced.
bool WriteTextFile(FileSystem& fs, std::string& path, const QString& text);
