// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "extensions/ExtensionRegistration.h"

#include "extensions/ExtensionList.h"
#include "platform/interfaces/KeyCodes.h"
#include "platform/interfaces/MessageBoxService.h"

namespace {

// Turns key presses in Text1 and List1 into changes of the extension list. Enter and
// RegisterExtension both lead to Register, where JudgeNewExtension decides without side effects
// and CarryOut then shows the boxes and adds the text. Removal bypasses the rule and needs only a
// Yes.
constexpr MsgStyle kQuestionYesNo = MsgIcon::kQuestion | MsgButtons::kYesNo;

}  // namespace

bool CarryOut(const NewExtension& verdict, ExtensionList& list, MessageBoxService& messageBox) {
  // A No returns before the told box, so a refusal behind it goes unmentioned. A user's "jtd"
  // stands twice in the warning table and needs two Yes.
  for (const Message& question : verdict.questions)
    if (messageBox.Show(question, kQuestionYesNo) != MsgAnswer::kYes) return false;
  if (verdict.told) messageBox.Show(verdict.told->message, verdict.told->style);
  // The refusal decides, not the box: a quiet refusal has no told and must still stop here.
  if (verdict.refusal != Refusal::kNone) return false;
  list.Add(verdict.text, true);
  return true;
}

ExtensionRegistration::ExtensionRegistration(ExtensionList& list, const RegistrationView& view,
                                             MessageBoxService& messageBox)
    : list_(list), c_(view), messageBox_(messageBox) {}

void ExtensionRegistration::Text1_KeyDown(Key key, ShiftState /*shift*/) {
  if (key == Key::kEnter) Register();
}

void ExtensionRegistration::RegisterExtension(const QString& text) {
  c_.Text1->SetText(text);
  Text1_KeyDown(Key::kEnter, ShiftState::kNone);
}

void ExtensionRegistration::Register() {
  const NewExtension verdict = JudgeNewExtension(
      c_.Text1->Text(), list_, ListLoaded_ ? OfferedBy::kUser : OfferedBy::kListFile);
  // Text1 shows the text as the rule read it before any box speaks of it.
  c_.Text1->SetText(verdict.text);
  CarryOut(verdict, list_, messageBox_);
}

void ExtensionRegistration::List1_KeyDown(Key key, ShiftState /*shift*/) {
  if (c_.List1->PickedEntry() == -1) return;
  if (key != Key::kDelete) return;
  const Message question = Message(MessageId::kAsItIs)
                               .With(list_.Text(c_.List1->PickedEntry()))
                               .Then(MessageId::kDeleteAsk);
  if (messageBox_.Show(question, kQuestionYesNo) != MsgAnswer::kYes) return;
  // The picked entry is read again after the question.
  const int row = c_.List1->PickedEntry();
  // The pick may have changed while the box was open; -1 means there is no entry left to remove.
  if (row != -1) list_.Remove(row);
}
