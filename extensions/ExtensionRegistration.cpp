#include "extensions/ExtensionRegistration.h"

#include "extensions/ExtensionTables.h"
#include "platform/interfaces/KeyCodes.h"
#include "platform/interfaces/MessageBoxService.h"
#include "platform/text/AnsiCodePage.h"
#include "platform/text/TextFold.h"
#include "util/Texts.h"
#include "util/TrimBlanks.h"

namespace {

constexpr MsgStyle kQuestionYesNo = MsgIcon::kQuestion | MsgButtons::kYesNo;

// Whether the list file can give the text back exactly: it must fit the code
// page, and a TAB or a line break would split its line there.
bool CanBeStored(const QString& text) {
  for (const QChar ch : text)
    if (ch == QLatin1Char('\t') || ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) return false;
  return FitsAnsiCodePage(text);
}

const QStringList& Forbidden() {
  static const QStringList slots_ = ExtensionTables::ForbiddenSlots();
  return slots_;
}

const QStringList& Warnings() {
  static const QStringList pieces = ExtensionTables::WarningPieces();
  return pieces;
}

}  // namespace

ExtensionRegistration::ExtensionRegistration(const RegistrationView& view,
                                             MessageBoxService& messageBox)
    : c_(view), messageBox_(messageBox), entries_(view.List1) {}

void ExtensionRegistration::Text1_KeyDown(Key key, ShiftState /*shift*/) {
  if (key == Key::kEnter) Register();
}

void ExtensionRegistration::RegisterExtension(const QString& text) {
  c_.Text1->SetText(text);
  Text1_KeyDown(Key::kEnter, ShiftState::kNone);
}

void ExtensionRegistration::Register() {
  // The fold comes before the trim, so full-width blanks at the ends go too.
  // What Text1 holds afterwards is what every rule below looks at.
  c_.Text1->SetText(TrimBlanks(FoldLowerHalfWidth(c_.Text1->Text())));
  const QString text = c_.Text1->Text();

  if (text.isEmpty()) {
    messageBox_.Show(Texts::kCannotRegister, MsgIcon::kInformation);
    return;
  }
  // An extension the list file would give back as something else is kept
  // out from the start, quietly while the list loads, like a forbidden one.
  if (!CanBeStored(text)) {
    if (ListLoaded_)
      messageBox_.Show(Texts::kUnstorableOpen + text + Texts::kUnstorableClose,
                       MsgIcon::kInformation);
    return;
  }
  // The file list's pattern joins the entries with ";": one in an entry
  // would make it two patterns, and "x;*" would match every file.
  if (text.contains(QLatin1Char(';'))) {
    if (ListLoaded_) messageBox_.Show(Texts::kCannotRegister, MsgIcon::kInformation);
    return;
  }
  for (const QString& slot : Forbidden()) {
    if (text == slot) {
      if (ListLoaded_) messageBox_.Show(Texts::kForbidden, MsgIcon::kCritical);
      return;
    }
  }
  // Every piece is looked at: a text that stands twice is asked twice, and
  // each question must be answered Yes.
  for (const QString& piece : Warnings()) {
    if (text != piece || !ListLoaded_) continue;
    const QString question =
        Texts::kWarningOpen + text + Texts::kWarningClose + Texts::kCrLf + Texts::kWarningAsk;
    if (messageBox_.Show(question, kQuestionYesNo) != MsgAnswer::kYes) return;
  }
  if (entries_.Contains(text)) {
    messageBox_.Show(Texts::kAlreadyRegistered, MsgIcon::kInformation);
    return;
  }
  c_.List1->AddItem(text);
  c_.List1->SetSelected(c_.List1->ListCount() - 1, true);
}

void ExtensionRegistration::List1_KeyDown(Key key, ShiftState /*shift*/) {
  if (c_.List1->ListIndex() == -1) return;
  if (key != Key::kDelete) return;
  const QString question = c_.List1->List(c_.List1->ListIndex()) + Texts::kCrLf + Texts::kDeleteAsk;
  if (messageBox_.Show(question, kQuestionYesNo) != MsgAnswer::kYes) return;
  // The current entry is read again after the question.
  const int index = c_.List1->ListIndex();
  if (index != -1) c_.List1->RemoveItem(index);
}
