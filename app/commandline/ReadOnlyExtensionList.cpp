// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline/ReadOnlyExtensionList.h"

#include "extensions/ExtensionList.h"
#include "extensions/ExtensionListFile.h"
#include "extensions/FilePatternFromList.h"

std::string CheckedExtensionsPattern(FileSystem& fs, MessageBoxService& messages,
                                     bool& unreadable) {
  // The window's own loading, through the rule for a new extension, into a
  // list no window shows. Nothing here ever saves it.
  ExtensionList list;
  ExtensionListFile listFile(list, messages, fs);
  listFile.SetListFilePath(ListFilePathFor(fs));
  listFile.SetReadOnly();
  listFile.LoadExtensionList();
  unreadable = listFile.LoadProblem() == TextFileProblem::kUnreadable;
  return FilePatternFromList(list);
}
