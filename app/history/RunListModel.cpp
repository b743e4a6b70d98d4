// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/history/RunListModel.h"

#include <QDateTime>

#include "cleaning/record/RecordFolder.h"
#include "platform/messages/MessageText.h"
#include "platform/text/ShownName.h"

namespace {

// Parses the recorded time and shows it in the user's own zone: 2026-03-01T12:00:00Z reads
// 2026/03/01 21:00:00 at UTC+9. Text that does not parse is still shown, as it was recorded,
// through ShownName.
QString When(const std::string& iso) {
  const QDateTime utc = QDateTime::fromString(QString::fromStdString(iso), Qt::ISODateWithMs);
  if (!utc.isValid()) return ShownName(iso);
  return utc.toLocalTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

// A record without an end and one that says kCutShort read the same. The switch has no default, so
// any other value also falls through to the last return.
QString EndText(const std::optional<RecordedEnd>& end) {
  if (!end) return InWindow(MessageId::kHistoryEndCutShort);
  switch (end->end) {
    case RunEnd::kDone:
      return InWindow(MessageId::kHistoryEndDone);
    case RunEnd::kCancelled:
      return InWindow(MessageId::kHistoryEndCancelled);
    case RunEnd::kSignal:
      return InWindow(Message(MessageId::kHistoryEndSignal).With(end->signal));
    case RunEnd::kCutShort:
      break;
  }
  return InWindow(MessageId::kHistoryEndCutShort);
}

// Without a recorded end there are no counts, so the cell stays empty while EndText says the run
// was cut short. With 12 removed and 0 stayed only the 12 is named; with 3 stayed, both numbers
// are.
QString FilesText(const std::optional<RecordedEnd>& end) {
  if (!end) return {};
  return end->stayed == 0 ? InWindow(Message(MessageId::kHistoryFilesRemoved).With(end->removed))
                          : InWindow(Message(MessageId::kHistoryFilesRemovedStayed)
                                         .With(end->removed)
                                         .With(end->stayed));
}

}  // namespace

// The rows are replaced between beginResetModel and endResetModel, so that views drop their
// indexes and ask again. Pointers that RunAt gave out before are no longer valid afterwards.
void RunListModel::Reload() {
  beginResetModel();
  const UniqueFd folder = OpenRecordFolder(false);
  runs_ = ListRuns(folder.Get());
  endResetModel();
}

// Null for a row outside the list, including the -1 of an invalid index, which data() relies on.
// The pointer goes into runs_ and holds until the next Reload.
const ListedRun* RunListModel::RunAt(int row) const {
  if (row < 0 || static_cast<std::size_t>(row) >= runs_.size()) return nullptr;
  return &runs_[static_cast<std::size_t>(row)];
}

// A valid parent is a cell, and cells of a table have no children.
int RunListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(runs_.size());
}

int RunListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumns;
}

QVariant RunListModel::data(const QModelIndex& index, int role) const {
  const ListedRun* listed = RunAt(index.row());
  if (!listed || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
  // A record that could not be read still keeps its row: the path column names it by its id, the
  // other columns stay empty, and listed->run is not consulted.
  if (listed->trouble != RecordTrouble::kNone)
    return index.column() == kPath
               ? InWindow(Message(MessageId::kHistoryUnreadableRecord).With(ShownName(listed->id)))
               : QVariant();
  const RecordedRun& run = listed->run;
  switch (index.column()) {
    case kWhen:
      return When(run.began);
    case kPath:
      return ShownName(run.path);
    case kScope:
      return run.folderOnly ? InWindow(MessageId::kOption1Folder)
                            : InWindow(MessageId::kOption1Tree);
    case kMode:
      return run.toTrash ? InWindow(MessageId::kCheck1) : InWindow(MessageId::kAskForGood);
    case kFiles:
      // Both this column and kEnd read the optional end, which lies beside the run and not in it.
      return FilesText(listed->end);
    case kEnd:
      return EndText(listed->end);
    default:
      return {};
  }
}

QVariant RunListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  switch (section) {
    case kWhen:
      return InWindow(MessageId::kHistoryColumnWhen);
    case kPath:
      return InWindow(MessageId::kHistoryColumnPath);
    case kScope:
      return InWindow(MessageId::kHistoryColumnScope);
    case kMode:
      return InWindow(MessageId::kHistoryColumnMode);
    case kFiles:
      return InWindow(MessageId::kHistoryColumnFiles);
    case kEnd:
      return InWindow(MessageId::kHistoryColumnEnd);
    default:
      return {};
  }
}
