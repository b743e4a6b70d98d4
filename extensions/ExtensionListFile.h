#pragma once

#include <optional>
#include <string>

#include "extensions/ListFileLock.h"
#include "platform/interfaces/RegistrationView.h"
#include "util/CommonUtil.h"

class ExtensionRegistration;
class FileSystem;
class MessageBoxService;

// Where the list file lives: bak.lst in the user's settings folder for this
// program when the program is installed (it runs from the install prefix's
// bin folder), for root too; otherwise bak.lst beside the program when that
// folder is the user's to write, or holds a bak.lst that is; otherwise the
// settings folder again.
std::string ListFilePathFor(const FileSystem& fs);

// The list file bak.lst: List1 and its checked flags, one line an entry
// ("bak" TAB "True" CR LF), read at start-up through the registration and
// written back at shut-down.
class ExtensionListFile {
 public:
  ExtensionListFile(const RegistrationView& view, ExtensionRegistration& registration,
                    MessageBoxService& messageBox, FileSystem& fs);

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

  // Fills List1 from the file, or with the defaults when it gives nothing,
  // and empties Text1. A file that is there but could not be read, or only in
  // part, is kept: renamed beside itself (bak.lst.unreadable), or, where it
  // cannot be renamed, never replaced by a save. The user is told once.
  void LoadExtensionList();
  // "bak" and "xlk", both checked.
  void AddDefaultExtensions();

  // What the last loading found wrong with the file (kMissing: none there).
  TextFileProblem LoadProblem() const { return loadProblem_; }
  // Replaces the file with List1. When that fails the user is told once and
  // the old file stays as it was; the result says whether it was saved.
  bool SaveExtensionList();

 private:
  void KeepUnreadableFile(bool partlyRead);
  void MakeListFolder();

  RegistrationView c_;
  ExtensionRegistration& registration_;
  MessageBoxService& messageBox_;
  FileSystem& fs_;
  std::string ListFilePath_;
  // The file could not be read and stays where it is: it is not replaced.
  bool keepInPlace_ = false;
  bool readOnly_ = false;
  std::optional<ListFileLock> lock_;
  TextFileProblem loadProblem_ = TextFileProblem::kNone;
};
