#include "app/commandline/ReadOnlyExtensionList.h"

#include "cleaning/FilePatternFromList.h"
#include "extensions/ExtensionListFile.h"
#include "extensions/ExtensionRegistration.h"
#include "platform/services/MemoryExtensionList.h"

std::string CheckedExtensionsPattern(FileSystem& fs, MessageBoxService& messages,
                                     bool& unreadable) {
  // The window's own loading, through its registration rules, into a list
  // that is no control. Nothing here ever saves it.
  MemoryExtensionList list;
  MemoryTextInput text;
  const RegistrationView view{&list, &text};
  ExtensionRegistration registration(view, messages);
  ExtensionListFile listFile(view, registration, messages, fs);
  listFile.SetListFilePath(ListFilePathFor(fs));
  listFile.SetReadOnly();
  listFile.LoadExtensionList();
  unreadable = listFile.LoadProblem() == TextFileProblem::kUnreadable;
  return FilePatternFromList(list);
}
