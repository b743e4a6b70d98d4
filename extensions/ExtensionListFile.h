#pragma once

#include <string>

#include "extensions/RegistrationView.h"

class ExtensionRegistration;
class FileSystem;
class MessageBoxService;

// Where the list file lives: bak.lst beside the program, or, when the
// program's folder is not the user's to write (an installed program), bak.lst
// in the user's settings folder for this program.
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

  // Fills List1 from the file, or with the defaults when it gives nothing,
  // and empties Text1.
  void LoadExtensionList();
  // "bak" and "xlk", both checked.
  void AddDefaultExtensions();
  // Replaces the file with List1. When that fails the user is told once and
  // the old file stays as it was; the result says whether it was saved.
  bool SaveExtensionList();

 private:
  RegistrationView c_;
  ExtensionRegistration& registration_;
  MessageBoxService& messageBox_;
  FileSystem& fs_;
  std::string ListFilePath_;
};
