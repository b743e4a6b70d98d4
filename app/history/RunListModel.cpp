#include "app/history/RunListModel.h"

#include <QDateTime>

#include "app/history/HistoryTexts.h"
#include "cleaning/record/RecordFolder.h"
#include "platform/text/ShownName.h"
#include "util/Texts.h"

namespace {

QString When(const std::string& iso) {
  const QDateTime utc = QDateTime::fromString(QString::fromStdString(iso), Qt::ISODateWithMs);
  if (!utc.isValid()) return ShownName(iso);
  return utc.toLocalTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

QString EndText(const std::optional<RecordedEnd>& end) {
  if (!end) return HistoryTexts::kEndCutShort;
  switch (end->end) {
    case RunEnd::kDone:
      return HistoryTexts::kEndDone;
    case RunEnd::kCancelled:
      return HistoryTexts::kEndCancelled;
    case RunEnd::kSignal:
      return HistoryTexts::kEndSignal.arg(end->signal);
    case RunEnd::kCutShort:
      break;
  }
  return HistoryTexts::kEndCutShort;
}

QString FilesText(const std::optional<RecordedEnd>& end) {
  if (!end) return {};
  return end->stayed == 0 ? HistoryTexts::kFilesRemoved.arg(end->removed)
                          : HistoryTexts::kFilesRemovedStayed.arg(end->removed).arg(end->stayed);
}

}  // namespace

void RunListModel::Reload() {
  beginResetModel();
  const UniqueFd folder = OpenRecordFolder(false);
  runs_ = ListRuns(folder.Get());
  endResetModel();
}

const ListedRun* RunListModel::RunAt(int row) const {
  if (row < 0 || static_cast<std::size_t>(row) >= runs_.size()) return nullptr;
  return &runs_[static_cast<std::size_t>(row)];
}

int RunListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(runs_.size());
}

int RunListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumns;
}

QVariant RunListModel::data(const QModelIndex& index, int role) const {
  const ListedRun* listed = RunAt(index.row());
  if (!listed || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
  if (listed->trouble != RecordTrouble::kNone)
    return index.column() == kPath ? HistoryTexts::kUnreadableRecord.arg(ShownName(listed->id))
                                   : QVariant();
  const RecordedRun& run = listed->run;
  switch (index.column()) {
    case kWhen:
      return When(run.began);
    case kPath:
      return ShownName(run.path);
    case kScope:
      return run.folderOnly ? Texts::kOption1Folder : Texts::kOption1Tree;
    case kMode:
      return run.toTrash ? Texts::kCheck1 : Texts::kAskForGood;
    case kFiles:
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
      return HistoryTexts::kColumnWhen;
    case kPath:
      return HistoryTexts::kColumnPath;
    case kScope:
      return HistoryTexts::kColumnScope;
    case kMode:
      return HistoryTexts::kColumnMode;
    case kFiles:
      return HistoryTexts::kColumnFiles;
    case kEnd:
      return HistoryTexts::kColumnEnd;
    default:
      return {};
  }
}
