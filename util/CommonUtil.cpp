// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "util/CommonUtil.h"

#include "platform/files/PathText.h"
#include "platform/interfaces/FileSystem.h"
#include "platform/text/AnsiCodePage.h"

namespace {

// Any separator leaves the path alone, even in a relative one: sub/bak.lst stays, while bak.lst is
// joined to the program's folder.
void CompleteInProgramFolder(const FileSystem& fs, std::string& path) {
  if (path.find(kPathSeparator) != std::string::npos) return;
  path = JoinPath(fs.ProgramFolder(), path);
}

}  // namespace

// For a/b.c and the separator / the halves are a/ and b.c. Put together, the two halves give the
// whole text again, with or without a separator.
std::string SplitAtLast(const std::string& text, char separator, bool before) {
  const std::size_t at = text.rfind(separator);
  if (at == std::string::npos) return before ? std::string() : text;
  return before ? text.substr(0, at + 1) : text.substr(at + 1);
}

// The outcome is set before the step that may fail, so each early return already carries its
// reason. text is assigned only after the conversion, which keeps it untouched on failure.
bool ReadTextFile(FileSystem& fs, std::string& path, QString& text, TextFileProblem* problem) {
  TextFileProblem ignored;
  TextFileProblem& outcome = problem ? *problem : ignored;
  CompleteInProgramFolder(fs, path);
  outcome = TextFileProblem::kMissing;
  if (!fs.Exists(path, AttributeMask::kNormal)) return false;
  outcome = TextFileProblem::kUnreadable;
  std::string bytes;
  if (!fs.ReadFile(path, bytes, kMaxTextFileBytes)) return false;
  bool valid = true;
  std::optional<QString> read = FromAnsiCodePage(bytes, &valid);
  if (!read) return false;
  text = std::move(*read);
  outcome = valid ? TextFileProblem::kNone : TextFileProblem::kBadBytes;
  return true;
}

// The conversion comes first, so text that cannot be stored never reaches ReplaceFile. The CR LF
// is added even to text that already ends in one.
bool WriteTextFile(FileSystem& fs, std::string& path, const QString& text) {
  CompleteInProgramFolder(fs, path);
  const std::optional<std::string> bytes = ToAnsiCodePage(text + QStringLiteral("\r\n"));
  return bytes && fs.ReplaceFile(path, *bytes);
}
