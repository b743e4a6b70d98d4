#include "cleaning/RunTally.h"

Message RunOutcomeLine(const RunTally& tally) {
  if (tally.files == 0) return MessageId::kRunNothingRemoved;
  return Message(tally.toTrash ? MessageId::kRunTrashed : MessageId::kRunDeleted)
      .With(tally.folders)
      .With(tally.files);
}
