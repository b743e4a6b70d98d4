/*
 * Words a run's counts as one line of text.
 */
#include "app/commandline/SummaryLine.h"

#include "util/CommandLineTexts.h"

QString SummaryLine(bool japanese, bool dryRun, std::size_t removed, std::size_t stayed,
                    std::size_t folders) {
  using namespace CommandLineTexts;
  // Each arg() fills the lowest-numbered marker left, so the counts' order matters.
  QString line =
      (dryRun ? kDrySummary : kSummary).In(japanese).arg(removed).arg(stayed).arg(folders);
  if (dryRun) line += kDryRunMark.In(japanese);
  return line;
}
