// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline/HandOverReport.h"

#include <algorithm>

#include "app/commandline/ErrorOutput.h"
#include "app/commandline/SummaryLine.h"
#include "platform/messages/MessageText.h"

// Tells the outcome of each delivered path on standard error and folds all of them into one exit
// status. The status starts at 0 and only rises, through std::max, so codes of 0, 2 and 1 give 2.
// An entry without an outcome counts as at least 1, and a run that cleaned or stopped is told with
// the same SummaryLine() a command-line run ends with.
int ReportHandOver(const std::vector<OneWindowPerList::Delivered>& delivered) {
  ErrorOutput errors;
  const Language language = TerminalLanguage();
  const auto say = [&](const Message& message) { errors.Message(OnTerminal(message, language)); };
  int exitCode = 0;
  for (const OneWindowPerList::Delivered& one : delivered) {
    if (!one.outcome) {
      say(MessageId::kWindowEndedWithoutAnswer);
      exitCode = std::max(exitCode, 1);
      continue;
    }
    const RequestOutcome& outcome = *one.outcome;
    // Counted before the empty path is skipped, so an entry that prints nothing still weighs on
    // the status.
    exitCode = std::max(exitCode, ExitCodeOf(outcome));
    if (one.path.isEmpty()) continue;  // the window was only brought forward
    const auto about = [&](MessageId id) {
      say(Message(id).With(NameBytes{one.path.toStdString()}));
    };
    switch (outcome.end) {
      case RequestEnd::kCleaned:
      case RequestEnd::kStopped: {
        const Message summary =
            SummaryLine(false, outcome.removed, outcome.stayed, outcome.folders);
        // The summary stands alone when the outcome has no record id.
        say(outcome.recordId.empty() ? summary
                                     : Message(MessageId::kOnRecord)
                                           .With(summary)
                                           .With(QString::fromStdString(outcome.recordId)));
        break;
      }
      case RequestEnd::kNotThere:
        about(MessageId::kNotThere);
        break;
      case RequestEnd::kDeclined:
        about(MessageId::kDeclinedInWindow);
        break;
      case RequestEnd::kRefused:
        about(MessageId::kWindowClosed);
        break;
    }
  }
  return exitCode;
}
