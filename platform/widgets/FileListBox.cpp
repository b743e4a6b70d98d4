// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/FileListBox.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <algorithm>

#include "platform/files/DropPaths.h"
#include "platform/text/ShownName.h"

void FileNameModel::SetNames(FileNames names) {
  beginResetModel();
  names_ = std::move(names);
  endResetModel();
}

int FileNameModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  // A view counts rows in int; beyond that the names still exist for the run.
  return names_->size() > static_cast<std::size_t>(INT_MAX) ? INT_MAX
                                                            : static_cast<int>(names_->size());
}

QVariant FileNameModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  return ShownName((*names_)[static_cast<std::size_t>(index.row())]);
}

FileListBox::FileListBox(FileSystem& fs, QWidget* parent) : QListView(parent), listing_(fs) {
  setModel(&model_);
  setUniformItemSizes(true);
  // Laid out in one go, a million names hold the window for a tenth of a
  // second; in batches, the run's pumps lay them out a little at a time.
  setLayoutMode(QListView::Batched);
  setBatchSize(32768);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setAcceptDrops(true);
  setDropIndicatorShown(false);
  setMouseTracking(true);
  viewport()->setMouseTracking(true);
  showTimer_.setSingleShot(true);
  connect(&showTimer_, &QTimer::timeout, this, &FileListBox::Show);
  listing_.OnChange([this] { ScheduleShow(); });
}

void FileListBox::ScheduleShow() {
  if (showTimer_.isActive()) return;
  // The first listing shows at once; later ones wait for the rest of the frame.
  const qint64 wait = sinceShown_.isValid() ? kFrameMs - sinceShown_.elapsed() : 0;
  showTimer_.start(static_cast<int>(std::max<qint64>(0, wait)));
}

void FileListBox::Show() {
  const FileNames names = listing_.Names();
  sinceShown_.start();
  if (model_.rowCount() != 0 || !names->empty()) model_.SetNames(names);
}

void FileListBox::dragEnterEvent(QDragEnterEvent* event) {
  dragPaths_ = DroppedPaths(*event->mimeData());
  if (!dragPaths_.empty())
    event->acceptProposedAction();
  else
    event->ignore();
}

void FileListBox::dragMoveEvent(QDragMoveEvent* event) {
  if (!dragPaths_.empty())
    event->acceptProposedAction();
  else
    event->ignore();
}

void FileListBox::dragLeaveEvent(QDragLeaveEvent* event) {
  dragPaths_.clear();
  QListView::dragLeaveEvent(event);
}

void FileListBox::dropEvent(QDropEvent* event) {
  // The paths were read when the drag came over the list, and a drag's data
  // does not change on its way. Asking again at the drop can stall: a drag
  // source under X11 may have stopped answering by then, and the request
  // waits for a time-out of seconds before it comes back empty.
  std::vector<std::string> paths = std::move(dragPaths_);
  dragPaths_.clear();
  if (paths.empty()) paths = DroppedPaths(*event->mimeData());
  if (paths.empty()) {
    event->ignore();
    return;
  }
  event->acceptProposedAction();
  Q_EMIT OLEDragDrop(paths);
}

void FileListBox::mouseMoveEvent(QMouseEvent* event) {
  Q_EMIT MouseMove();
  QListView::mouseMoveEvent(event);
}

void FileListBox::focusInEvent(QFocusEvent* event) {
  if (placeWithoutFocus_.isValid())
    selectionModel()->setCurrentIndex(placeWithoutFocus_, QItemSelectionModel::NoUpdate);
  placeWithoutFocus_ = QPersistentModelIndex();
  QListView::focusInEvent(event);
}

void FileListBox::focusOutEvent(QFocusEvent* event) {
  placeWithoutFocus_ = currentIndex();
  selectionModel()->clearCurrentIndex();
  QListView::focusOutEvent(event);
}
