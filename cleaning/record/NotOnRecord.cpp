// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cleaning/record/NotOnRecord.h"

#include "cleaning/record/RecordFolder.h"

// Puts the notice first and, after it, a second message that carries the path from
// RecordFolderPath().
Message NotOnRecordMessage() {
  return Message(MessageId::kNotOnRecord)
      .Then(Message(MessageId::kRecordFolder).With(NameBytes{RecordFolderPath()}));
}
