// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "extensions/NewExtensionRule.h"

#include "extensions/ExtensionList.h"
#include "extensions/ExtensionTables.h"
#include "platform/text/AnsiCodePage.h"
#include "platform/text/TextFold.h"
#include "util/TrimBlanks.h"

namespace {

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

NewExtension Refused(NewExtension verdict, Refusal why, std::optional<RuleBox> told) {
  verdict.refusal = why;
  verdict.told = std::move(told);
  return verdict;
}

}  // namespace

NewExtension JudgeNewExtension(const QString& offered, const ExtensionList& list, OfferedBy by) {
  const bool user = by == OfferedBy::kUser;
  // The fold comes before the trim, so full-width blanks at the ends go too.
  // Every rule below looks at the folded text.
  NewExtension verdict{TrimBlanks(FoldLowerHalfWidth(offered)), {}, Refusal::kNone, {}};
  const QString& text = verdict.text;
  const RuleBox cannotRegister{MessageId::kCannotRegister, MsgIcon::kInformation};

  if (text.isEmpty()) return Refused(verdict, Refusal::kEmpty, cannotRegister);
  // An extension the list file would give back as something else is kept
  // out from the start, quietly for the file's own lines, like a forbidden one.
  if (!CanBeStored(text)) {
    return Refused(verdict, Refusal::kUnstorable,
                   user ? std::optional<RuleBox>{{Message(MessageId::kUnstorable).With(text),
                                                  MsgIcon::kInformation}}
                        : std::nullopt);
  }
  // The file list's pattern joins the entries with ";": one in an entry
  // would make it two patterns, and "x;*" would match every file.
  if (text.contains(QLatin1Char(';')))
    return Refused(verdict, Refusal::kSplitsPattern,
                   user ? std::optional<RuleBox>(cannotRegister) : std::nullopt);
  if (Forbidden().contains(text))
    return Refused(
        verdict, Refusal::kForbidden,
        user ? std::optional<RuleBox>({MessageId::kForbidden, MsgIcon::kCritical}) : std::nullopt);
  // Every piece is looked at: a text that stands twice is asked twice.
  if (user)
    for (const QString& piece : Warnings())
      if (text == piece)
        verdict.questions.push_back(
            Message(MessageId::kWarning).With(text).Then(MessageId::kWarningAsk));
  if (list.Contains(text))
    return Refused(verdict, Refusal::kAlreadyThere,
                   RuleBox{MessageId::kAlreadyRegistered, MsgIcon::kInformation});
  return verdict;
}
