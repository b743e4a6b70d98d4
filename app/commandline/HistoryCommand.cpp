// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDateTime>
#include <QString>

#include "app/commandline/ErrorOutput.h"
#include "app/commandline/OutputFailure.h"
#include "app/commandline/RecordCommands.h"
#include "app/commandline/RecordTrouble.h"
#include "app/commandline/StandardOutput.h"
#include "cleaning/record/RecordFolder.h"
#include "cleaning/record/RunRecordReader.h"
#include "cleaning/record/RunRecorder.h"
#include "cleaning/record/Whereabouts.h"
#include "platform/files/PathText.h"
#include "platform/messages/MessageText.h"

namespace {

// Lists the run records: ListRuns() writes one tab-separated line a run, ListRunFiles() one line a
// file of a single run. Both open the record folder without making it, look at the reader's
// Trouble() before they use what it read, and pass each line through WriteOrFail(), whose false
// makes them return 2. Both also call Finish() before they settle on 0 or 1, so failed output
// outranks a damaged record.
std::string LocalTime(const std::string& recorded) {
  const QDateTime when = QDateTime::fromString(QString::fromStdString(recorded), Qt::ISODateWithMs);
  if (!when.isValid()) return recorded;
  return when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
}

std::string HowItEnded(const std::optional<RecordedEnd>& end) {
  // No recorded end and a recorded kCutShort give the same word. A run ended by signal 15 reads
  // "signal-15".
  if (!end) return "cut-short";
  switch (end->end) {
    case RunEnd::kDone:
      return "done";
    case RunEnd::kCancelled:
      return "cancelled";
    case RunEnd::kSignal:
      return "signal-" + std::to_string(end->signal);
    case RunEnd::kCutShort:
      break;
  }
  return "cut-short";
}

// The counts of a run cut short, from its lines: it never wrote its own.
RecordedEnd CountedEnd(int folderFd, const std::string& id) {
  RecordedEnd counted;
  RunRecordReader reader(folderFd, id);
  const RecordedFolder* folder = nullptr;
  RecordedFile file;
  while (reader.Next(folder, file)) ++(file.removed ? counted.removed : counted.stayed);
  return counted;
}

bool WriteOrFail(StandardOutput& out, ErrorOutput& errors, const std::string& line,
                 Language language) {
  if (out.Write(line)) return true;
  errors.Message(OnTerminal(OutputFailure(out.Error()), language));
  return false;
}

}  // namespace

int ListRuns(StandardOutput& out, ErrorOutput& errors, Language language) {
  const UniqueFd folder = OpenRecordFolder(/*make=*/false);
  if (!folder) return out.Finish() ? 0 : 2;  // nothing on record yet
  bool allRead = true;
  for (const std::string& id : RecordIds(folder.Get())) {
    RunRecordReader reader(folder.Get(), id);
    if (reader.Trouble() != RecordTrouble::kNone) {
      errors.Message(
          OnTerminal(RecordTroubleMessage(reader.Trouble(), reader.Line(), id), language));
      allRead = false;
      continue;
    }
    const RecordedRun& run = reader.Run();
    const std::optional<RecordedEnd> end = reader.ReadEndOnly();
    // A run without an end is read a second time, by a reader of its own, to count its files.
    // `end` itself stays empty, so HowItEnded() still says "cut-short" beside those counts.
    const RecordedEnd counts = end ? *end : CountedEnd(folder.Get(), id);
    // The path comes last, so a tab inside it cannot shift the fields before it.
    const std::string line = id + '\t' + LocalTime(run.began) + '\t' +
                             (run.toTrash ? "trash" : "for-good") + '\t' +
                             std::to_string(counts.removed) + '\t' + std::to_string(counts.stayed) +
                             '\t' + HowItEnded(end) + '\t' + run.path + '\n';
    if (!WriteOrFail(out, errors, line, language)) return 2;
  }
  if (!out.Finish()) {
    errors.Message(OnTerminal(OutputFailure(out.Error()), language));
    return 2;
  }
  return allRead ? 0 : 1;
}

int ListRunFiles(const std::string& id, bool nul, StandardOutput& out, ErrorOutput& errors,
                 Language language) {
  const UniqueFd folder = OpenRecordFolder(/*make=*/false);
  // A missing folder goes to the reader as -1, and the Trouble() check that follows decides what
  // the user is told.
  RunRecordReader reader(folder ? folder.Get() : -1, id);
  if (reader.Trouble() != RecordTrouble::kNone) {
    errors.Message(OnTerminal(RecordTroubleMessage(reader.Trouble(), reader.Line(), id), language));
    return 2;
  }
  WhereaboutsLookup lookup;
  const RecordedFolder* in = nullptr;
  RecordedFile file;
  const char end = nul ? '\0' : '\n';
  std::string line;
  while (reader.Next(in, file)) {
    const Whereabouts where = lookup.Of(*in, file);
    line = WhereaboutsKey(where);
    // Only a file that stayed carries a reason, joined to the key by a colon and ahead of the tab,
    // so the path is still what follows the tab.
    if (where == Whereabouts::kStayed) {
      line += ':';
      line += StayReasonKey(file.reason);
    }
    line += '\t';
    line += JoinPath(in->path, file.name);
    line += end;
    if (!WriteOrFail(out, errors, line, language)) return 2;
  }
  if (!out.Finish()) {
    errors.Message(OnTerminal(OutputFailure(out.Error()), language));
    return 2;
  }
  // Asked again because Next() may have ended the loop at a line it could not accept. The files
  // before it are already written, so this is 1, where a record that failed at the start gave 2.
  if (reader.Trouble() != RecordTrouble::kNone) {
    errors.Message(OnTerminal(RecordTroubleMessage(reader.Trouble(), reader.Line(), id), language));
    return 1;
  }
  if (reader.CutShort()) {
    errors.Message(OnTerminal(Message(MessageId::kRecordCutShort).With(NameBytes{id}), language));
    return 1;
  }
  return 0;
}
