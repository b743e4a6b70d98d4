// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline/RecordTrouble.h"

#include "cleaning/record/RunRecordReader.h"

// Turns what a record reader found wrong into a message that names the record's id; only kBadLine
// also tells the line number.
Message RecordTroubleMessage(RecordTrouble trouble, std::size_t line, const std::string& id) {
  const NameBytes shown{id};
  switch (trouble) {
    case RecordTrouble::kNone:
    case RecordTrouble::kNotThere:
      break;
    case RecordTrouble::kNotOwn:
      return Message(MessageId::kRecordNotOwn).With(shown);
    case RecordTrouble::kUnreadable:
      return Message(MessageId::kRecordUnreadable).With(shown);
    case RecordTrouble::kNotARecord:
      return Message(MessageId::kNotARecord).With(shown);
    case RecordTrouble::kBadLine:
      return Message(MessageId::kRecordBadLine).With(shown).With(line);
  }
  // kNotThere ends here, and so would kNone, which is why callers rule out kNone before they ask
  // for a message.
  return Message(MessageId::kNoSuchRun).With(shown);
}
