#include "app/commandline/HandOverReport.h"

#include <QLocale>
#include <algorithm>

#include "app/commandline/ErrorOutput.h"
#include "app/commandline/SummaryLine.h"
#include "platform/text/ShownName.h"
#include "util/CommandLineTexts.h"

int ReportHandOver(const std::vector<OneWindowPerList::Delivered>& delivered) {
  using namespace CommandLineTexts;
  const bool japanese = QLocale::system().language() == QLocale::Japanese;
  ErrorOutput errors;
  int exitCode = 0;
  for (const OneWindowPerList::Delivered& one : delivered) {
    if (!one.outcome) {
      errors.Message(QStringLiteral("the window ended without an answer"));
      exitCode = std::max(exitCode, 1);
      continue;
    }
    const RequestOutcome& outcome = *one.outcome;
    exitCode = std::max(exitCode, ExitCodeOf(outcome));
    if (one.path.isEmpty()) continue;  // the window was only brought forward
    const auto about = [&](const Text& text) {
      errors.Message(ShownName(one.path.toStdString()) + QStringLiteral(": ") + text.In(japanese));
    };
    switch (outcome.end) {
      case RequestEnd::kCleaned:
      case RequestEnd::kStopped:
        errors.Message(
            SummaryLine(japanese, false, outcome.removed, outcome.stayed, outcome.folders) +
            (outcome.recordId.empty()
                 ? QString()
                 : kRecordMark.In(japanese).arg(QString::fromStdString(outcome.recordId))));
        break;
      case RequestEnd::kNotThere:
        about(kNotThere);
        break;
      case RequestEnd::kDeclined:
        about(kDeclinedInWindow);
        break;
      case RequestEnd::kRefused:
        about(kWindowClosed);
        break;
    }
  }
  return exitCode;
}
