#include "cleaning/record/NotOnRecord.h"

#include "cleaning/record/RecordFolder.h"
#include "platform/text/ShownName.h"
#include "util/Texts.h"

QString NotOnRecordMessage() {
  return Texts::kNotOnRecord + Texts::kCrLf + Texts::kRecordFolder + ShownName(RecordFolderPath());
}
