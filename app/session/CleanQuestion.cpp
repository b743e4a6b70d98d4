// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/session/CleanQuestion.h"

// Fills in the question's texts from the options passed in, and leaves the count out:
// WindowSession::Ask sets question.count afterwards, when there is a pattern to count.
PathQuestion CleanQuestion(const std::string& path, bool folderOnly, bool toTrash) {
  return {
      path,
      MessageId::kAskCleanPath,
      MessageId::kAskClean,
      {Message(MessageId::kAskScope)
           .With(folderOnly ? MessageId::kOption1Folder : MessageId::kOption1Tree),
       Message(MessageId::kAskMethod).With(toTrash ? MessageId::kCheck1 : MessageId::kAskForGood)},
      {}};
}
