#include "cleaning/record/NotOnRecord.h"

#include "cleaning/record/RecordFolder.h"

Message NotOnRecordMessage() {
  return Message(MessageId::kNotOnRecord)
      .Then(Message(MessageId::kRecordFolder).With(NameBytes{RecordFolderPath()}));
}
