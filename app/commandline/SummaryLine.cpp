#include "app/commandline/SummaryLine.h"

Message SummaryLine(bool dryRun, std::size_t removed, std::size_t stayed, std::size_t folders) {
  return Message(dryRun ? MessageId::kDrySummary : MessageId::kSummary)
      .With(removed)
      .With(stayed)
      .With(folders);
}
