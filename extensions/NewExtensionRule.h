// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "platform/interfaces/MessageBoxService.h"

class ExtensionList;

// Who offers a text to the extension list. The user hears why a text does
// not enter and is asked about the ones the program advises against; the
// list file's lines are taken or dropped quietly, but for an empty line and
// an entry already there.
enum class OfferedBy { kUser, kListFile };

// A box as the rule would have it shown.
struct RuleBox {
  Message message;
  MsgStyle style;
  bool operator==(const RuleBox&) const = default;
};

// Why a text does not enter the list.
enum class Refusal {
  kNone,
  kEmpty,          // nothing is left once its blanks are trimmed
  kUnstorable,     // the list file would give it back as something else
  kSplitsPattern,  // the file list's pattern would read it as two
  kForbidden,
  kAlreadyThere,
};

// What becomes of a text offered to the list.
struct NewExtension {
  // The text as the list would hold it: folded to lower half-width, its
  // blanks trimmed. Text1 shows this whatever becomes of it.
  QString text;
  // Asked in this order before it may enter, each to be answered Yes; a No
  // ends the offer with nothing more said.
  std::vector<Message> questions;
  // Why it does not enter once every question had its Yes.
  Refusal refusal = Refusal::kNone;
  // The box that says so; none where the refusal is quiet.
  std::optional<RuleBox> told;
};

// The rule for a new extension, and nothing else: it shows no box and
// changes no list.
NewExtension JudgeNewExtension(const QString& offered, const ExtensionList& list, OfferedBy by);
