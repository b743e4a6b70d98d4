/*
 * Words the line by where the files went, filling in folders before files.
 */
#include "cleaning/RunTally.h"

#include "util/Texts.h"

QString RunOutcomeLine(const RunTally& tally) {
  if (tally.files == 0) return Texts::kRunNothingRemoved;
  const QString& text = tally.toTrash ? Texts::kRunTrashed : Texts::kRunDeleted;
  return text.arg(QString::number(tally.folders), QString::number(tally.files));
}
