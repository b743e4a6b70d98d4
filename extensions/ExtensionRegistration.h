// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "extensions/NewExtensionRule.h"
#include "platform/interfaces/KeyCodes.h"
#include "platform/interfaces/RegistrationView.h"

class ExtensionList;
class MessageBoxService;

// Carries out what the rule for a new extension said of a text: asks its
// questions, says why it was refused, or adds it to the list checked. True
// when it entered.
bool CarryOut(const NewExtension& verdict, ExtensionList& list, MessageBoxService& messageBox);

// How texts enter the extension list (List1) and how an entry leaves it:
// Enter in Text1 registers, Delete in List1 removes after a question.
class ExtensionRegistration {
 public:
  ExtensionRegistration(ExtensionList& list, const RegistrationView& view,
                        MessageBoxService& messageBox);

  // Enter (whatever the shift state) registers the text of Text1.
  void Text1_KeyDown(Key key, ShiftState shift);
  // Delete (whatever the shift state) removes the entry the user picked in
  // List1.
  void List1_KeyDown(Key key, ShiftState shift);

  // Registers a text as if it had been typed into Text1 and entered; the
  // folded text stays in Text1. Whether it was taken shows in the list.
  void RegisterExtension(const QString& text);

  // False until the list file has been read: a text offered before then is
  // taken as a line of the file (OfferedBy::kListFile).
  bool ListLoaded() const { return ListLoaded_; }
  void SetListLoaded(bool loaded) { ListLoaded_ = loaded; }

 private:
  void Register();

  ExtensionList& list_;
  RegistrationView c_;
  MessageBoxService& messageBox_;
  bool ListLoaded_ = false;
};
