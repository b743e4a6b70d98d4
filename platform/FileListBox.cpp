#include "platform/FileListBox.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <algorithm>

#include "platform/DropPaths.h"
#include "platform/FileSystem.h"
#include "platform/NativePath.h"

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
  return ToDisplay((*names_)[static_cast<std::size_t>(index.row())]);
}

std::string NormalizeFolderPath(const std::string& path) {
  std::string out;
  out.reserve(path.size());
  for (char c : path) {
    if (c == kPathSeparator && !out.empty() && out.back() == kPathSeparator) continue;
    out.push_back(c);
  }
  while (out.size() > 1 && out.back() == kPathSeparator) out.pop_back();
  return out;
}

FileListBox::FileListBox(FileSystem& fs, QWidget* parent) : QListView(parent), fs_(fs) {
  setModel(&model_);
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setAcceptDrops(true);
  setDropIndicatorShown(false);
  setMouseTracking(true);
  viewport()->setMouseTracking(true);
  showTimer_.setSingleShot(true);
  connect(&showTimer_, &QTimer::timeout, this, &FileListBox::Show);
}

bool FileListBox::SetPath(const std::string& path) {
  if (!fs_.IsFolder(path)) return false;
  path_ = NormalizeFolderPath(path);
  stale_ = true;
  ScheduleShow();
  return true;
}

void FileListBox::SetPattern(const std::string& pattern) {
  pattern_ = pattern;
  stale_ = true;
  ScheduleShow();
}

void FileListBox::Refresh() { Relist(); }

std::size_t FileListBox::ListCount() const {
  ListIfStale();
  return names_->size();
}

const std::string& FileListBox::List(std::size_t index) const {
  ListIfStale();
  return names_->at(index);
}

void FileListBox::ListIfStale() const {
  // Reading is a view of the folder as it now stands; the cache is ours.
  if (stale_) const_cast<FileListBox*>(this)->Relist();
}

void FileListBox::Relist() {
  stale_ = false;
  auto names = std::make_shared<std::vector<std::string>>();
  if (!path_.empty()) {
    if (auto all = fs_.ListFiles(path_)) {
      const FilePattern pattern(pattern_);
      names->reserve(all->size());
      for (auto& name : *all)
        if (pattern.Matches(name)) names->push_back(std::move(name));
    }
  }
  names_ = std::move(names);
  ScheduleShow();
}

void FileListBox::ScheduleShow() {
  if (showTimer_.isActive()) return;
  // The first listing shows at once; later ones wait for the rest of the frame.
  const qint64 wait = sinceShown_.isValid() ? kFrameMs - sinceShown_.elapsed() : 0;
  showTimer_.start(static_cast<int>(std::max<qint64>(0, wait)));
}

void FileListBox::Show() {
  ListIfStale();
  sinceShown_.start();
  if (model_.rowCount() != 0 || !names_->empty()) model_.SetNames(names_);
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
