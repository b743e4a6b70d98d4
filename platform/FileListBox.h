#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <string>
#include <vector>

#include "platform/FilePattern.h"

class FileSystem;

// The names a file list shows, as a model so that a folder of 100,000 files
// is filled in one reset rather than item by item.
class FileNameModel : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;
  void SetNames(std::vector<std::string> names);
  const std::vector<std::string>& Names() const { return names_; }
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  std::vector<std::string> names_;
};

// A file list (File1): the files of one folder that match a pattern, hidden
// and system files left out. It is the window's drop target for items
// dragged from a file manager.
//
// Pointing it at a folder and setting the pattern take effect at the next
// re-read; the listing is read at most once however both were set, and it is
// read before anyone looks at it.
class FileListBox : public QListView {
  Q_OBJECT

 public:
  FileListBox(FileSystem& fs, QWidget* parent = nullptr);

  // Fails, leaving the list as it was, for a path that is not an existing
  // folder. The folder is kept as a full path without a trailing separator,
  // except for the root.
  bool SetPath(const std::string& path);
  const std::string& Path() const { return path_; }

  void SetPattern(const std::string& pattern);
  const std::string& Pattern() const { return pattern_; }

  // Reads the folder again.
  void Refresh();

  std::size_t ListCount() const;
  const std::string& List(std::size_t index) const;

 Q_SIGNALS:
  // The local paths of a drop, in order. Only drops that carry at least one
  // local path are taken.
  void OLEDragDrop(const std::vector<std::string>& paths);
  void MouseMove();

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  void ListIfStale() const;
  void Relist();

  FileSystem& fs_;
  FileNameModel model_;
  std::string path_;
  std::string pattern_ = "*";
  bool stale_ = true;
  std::vector<std::string> dragPaths_;  // of the drag now over the list
};

// A full path as a file list keeps it: no trailing separator but for the root.
std::string NormalizeFolderPath(const std::string& path);
