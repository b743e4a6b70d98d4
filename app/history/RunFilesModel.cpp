// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/history/RunFilesModel.h"

#include <QElapsedTimer>

#include "cleaning/LeftBehind.h"
#include "cleaning/record/RecordFolder.h"
#include "platform/messages/MessageText.h"
#include "platform/text/ShownName.h"

namespace {

// A piece of the list is read for at most this long before the window gets
// its turn again, well inside a frame and far inside what a user notices.
constexpr int kPieceMs = 8;
// The clock is looked at once per this many files, so a piece can run over its time by as much as
// one such batch takes.
constexpr std::size_t kFilesPerCheck = 256;

QString WhereText(const RunFiles::File& file) {
  switch (file.where) {
    case Whereabouts::kInTrash:
      return InWindow(MessageId::kHistoryInTrash);
    case Whereabouts::kPutBack:
      return InWindow(MessageId::kHistoryPutBack);
    case Whereabouts::kNotInTrash:
      return InWindow(MessageId::kHistoryNotInTrash);
    case Whereabouts::kRemovedForGood:
      return InWindow(MessageId::kHistoryRemovedForGood);
    // Leaves the switch for the return below, the one text that needs the file's reason.
    case Whereabouts::kStayed:
      break;
  }
  return InWindow(Message(MessageId::kHistoryStayed).With(StayReasonMessage(file.file.reason)));
}

}  // namespace

RunFilesModel::RunFilesModel(QObject* parent) : QAbstractTableModel(parent) {
  // A timer of 0 ms fires once the waiting events have been handled. Being single-shot, it runs
  // again only when ReadPiece starts it, so no piece is queued once the record is done.
  next_.setSingleShot(true);
  next_.setInterval(0);
  connect(&next_, &QTimer::timeout, this, &RunFilesModel::ReadPiece);
}

// Drops the run shown before and starts on another; an empty id just empties the list. The timer
// is stopped first so that no piece left from the old run is read. Finished is emitted only after
// endResetModel, when the views may ask for rows again.
void RunFilesModel::Show(const std::string& id) {
  next_.stop();
  beginResetModel();
  files_.reset();
  shown_ = 0;
  if (!id.empty()) {
    const UniqueFd folder = OpenRecordFolder(false);
    files_ = std::make_unique<RunFiles>(folder.Get(), id);
  }
  endResetModel();
  if (!files_) return;
  if (files_->Done())
    Q_EMIT Finished();
  else
    next_.start();
}

void RunFilesModel::ReadPiece() {
  if (!files_) return;
  QElapsedTimer piece;
  piece.start();
  // Each piece reads at least one batch, however slow, so the reading always moves on.
  while (files_->ReadMore(kFilesPerCheck) && piece.elapsed() < kPieceMs) {
  }
  const int now = static_cast<int>(files_->Files().size());
  // The new rows are announced in one step: with 512 shown and 768 read, rows 512 to 767 are
  // inserted. Without new files nothing is announced, as the last row would come before the first.
  if (now > shown_) {
    beginInsertRows({}, shown_, now - 1);
    shown_ = now;
    endInsertRows();
  }
  if (files_->Done())
    Q_EMIT Finished();
  else
    next_.start();
}

// The limit is shown_, the rows the views have been told of, not the count of files read; a row
// outside it gives an empty path.
std::string RunFilesModel::OriginalPathAt(int row) const {
  if (!files_ || row < 0 || row >= shown_) return {};
  return files_->OriginalPath(files_->Files()[static_cast<std::size_t>(row)]);
}

int RunFilesModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells of a table have no rows below them.
  return parent.isValid() ? 0 : shown_;
}

int RunFilesModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumns;
}

// The tooltip repeats the cell's text, so a path too long for its column can still be read whole.
QVariant RunFilesModel::data(const QModelIndex& index, int role) const {
  if (!files_ || index.row() < 0 || index.row() >= shown_ ||
      (role != Qt::DisplayRole && role != Qt::ToolTipRole))
    return {};
  const RunFiles::File& file = files_->Files()[static_cast<std::size_t>(index.row())];
  switch (index.column()) {
    case kPath:
      return ShownName(files_->OriginalPath(file));
    case kWhere:
      return WhereText(file);
    default:
      return {};
  }
}

QVariant RunFilesModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  if (section == kPath) return InWindow(MessageId::kHistoryColumnPath);
  if (section == kWhere) return InWindow(MessageId::kHistoryColumnWhere);
  return {};
}
