#pragma once

#include <QString>

#include "extensions/EntryTextIndex.h"
#include "platform/interfaces/KeyCodes.h"
#include "platform/interfaces/RegistrationView.h"

class MessageBoxService;

// Which texts may enter the extension list (List1) and how an entry leaves
// it: Enter in Text1 registers, Delete in List1 removes after a question.
class ExtensionRegistration {
 public:
  ExtensionRegistration(const RegistrationView& view, MessageBoxService& messageBox);

  // Enter (whatever the shift state) registers the text of Text1.
  void Text1_KeyDown(Key key, ShiftState shift);
  // Delete (whatever the shift state) removes the current entry of List1.
  void List1_KeyDown(Key key, ShiftState shift);

  // Registers a text as if it had been typed into Text1 and entered; the
  // folded text stays in Text1. Whether it was taken shows in List1's count.
  void RegisterExtension(const QString& text);

  // False while the list file is being loaded: a forbidden extension is then
  // dropped without a word and the warning question is not asked.
  bool ListLoaded() const { return ListLoaded_; }
  void SetListLoaded(bool loaded) { ListLoaded_ = loaded; }

 private:
  void Register();

  RegistrationView c_;
  MessageBoxService& messageBox_;
  EntryTextIndex entries_;
  bool ListLoaded_ = false;
};
