#include "app/commandline/RecordTrouble.h"

#include "cleaning/record/RunRecordReader.h"
#include "platform/text/ShownName.h"
#include "util/CommandLineTexts.h"

QString RecordTroubleText(RecordTrouble trouble, std::size_t line, const std::string& id,
                          bool japanese) {
  using namespace CommandLineTexts;
  const QString shown = ShownName(id);
  switch (trouble) {
    case RecordTrouble::kNone:
    case RecordTrouble::kNotThere:
      break;
    case RecordTrouble::kNotOwn:
      return kRecordNotOwn.In(japanese).arg(shown);
    case RecordTrouble::kUnreadable:
      return kRecordUnreadable.In(japanese).arg(shown);
    case RecordTrouble::kNotARecord:
      return kNotARecord.In(japanese).arg(shown);
    case RecordTrouble::kBadLine:
      return kRecordBadLine.In(japanese).arg(shown).arg(line);
  }
  return kNoSuchRun.In(japanese).arg(shown);
}
