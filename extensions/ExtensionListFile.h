// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <string>
#include <vector>

#include "extensions/ExtensionList.h"
#include "extensions/ListFileLock.h"
#include "util/CommonUtil.h"

class FileSystem;
class MessageBoxService;

// The list file's text, one line an entry: the extension, TAB, "True" or
// "False", CR LF.
//
// The entries the lines of a list file's text stand for, in their order, as
// written there: not yet through the rule for a new extension. The lines
// are the pieces in front of each CR LF (what follows the last one is not
// read), and the first line without a TAB ends the reading. A line whose
// extension holds U+FFFD (a byte the code page could not read) is left out:
// it would come back as another extension. An entry is checked unless its
// second field is exactly "False"; further fields are not read.
std::vector<ExtensionList::Entry> ListFileEntries(QStringView text);
// The text of a list file that holds these entries (without the CR LF that
// writing a text file adds after it).
QString ListFileText(const std::vector<ExtensionList::Entry>& entries);

// Where the list file lives: bak.lst in the user's settings folder for this
// program when the program is installed (it runs from the install prefix's
// bin folder), for root too; otherwise bak.lst beside the program when that
// folder is the user's to write, or holds a bak.lst that is; otherwise the
// settings folder again.
std::string ListFilePathFor(const FileSystem& fs);

// The list file bak.lst: the extension list and its checked flags, read at
// start-up through the rule for a new extension and written back at
// shut-down.
class ExtensionListFile {
 public:
  ExtensionListFile(ExtensionList& list, MessageBoxService& messageBox, FileSystem& fs);

  const std::string& ListFilePath() const { return ListFilePath_; }
  void SetListFilePath(const std::string& path) { ListFilePath_ = path; }
  // For a list that is only read and never saved (a run without the window):
  // a file that cannot be read is left where it is, and the user told so.
  void SetReadOnly() { readOnly_ = true; }
  // For the window, before the list is loaded: makes this window the list's
  // one writer (ListFileLock) until it is destroyed. Where another window
  // already is, the list is only read and never saved, and the user is told
  // so once, now.
  void TakeWriterLock();

  // Fills the list from the file, or with the defaults when it gives
  // nothing. A file that is there but could not be read, or only in
  // part, is kept: renamed beside itself (bak.lst.unreadable), or, where it
  // cannot be renamed, never replaced by a save. The user is told once.
  void LoadExtensionList();
  // "bak" and "xlk", both checked.
  void AddDefaultExtensions();

  // What the last loading found wrong with the file (kMissing: none there).
  TextFileProblem LoadProblem() const { return loadProblem_; }
  // Replaces the file with the list. When that fails the user is told once and
  // the old file stays as it was; the result says whether it was saved.
  bool SaveExtensionList();

 private:
  void KeepUnreadableFile(bool partlyRead);
  void MakeListFolder();
  // A text through the rule as a line of the file; true when it entered.
  bool Offer(const QString& text);

  ExtensionList& list_;
  MessageBoxService& messageBox_;
  FileSystem& fs_;
  std::string ListFilePath_;
  // The file could not be read and stays where it is: it is not replaced.
  bool keepInPlace_ = false;
  bool readOnly_ = false;
  std::optional<ListFileLock> lock_;
  TextFileProblem loadProblem_ = TextFileProblem::kNone;
};
