#pragma once

#include <QAbstractListModel>
#include <QElapsedTimer>
#include <QListView>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "platform/FilePattern.h"

class FileSystem;

// One listing of a file list, shared by the list and the view that shows it.
using FileNames = std::shared_ptr<const std::vector<std::string>>;

// The names a file list shows, as a model so that a folder of 100,000 files
// is filled in one reset rather than item by item.
class FileNameModel : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;
  void SetNames(FileNames names);
  const std::vector<std::string>& Names() const { return *names_; }
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  FileNames names_ = std::make_shared<const std::vector<std::string>>();
};

// A file list (File1): the files of one folder that match a pattern, hidden
// and system files left out. It is the window's drop target for items
// dragged from a file manager.
//
// Pointing it at a folder and setting the pattern take effect at the next
// re-read; the listing is read at most once however both were set, and it is
// read before anyone looks at it.
//
// What the list shows follows its listing at most once a frame: a run that
// points it at thousands of folders a second lays out and paints the list
// some sixty times a second, not once for every folder. The names it hands
// out are always those of the latest listing.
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

  // True while the list shows an older listing than the latest (for at most
  // one frame).
  bool DisplayPending() const { return showTimer_.isActive(); }

  // The least time between two changes of what the list shows.
  static constexpr int kFrameMs = 16;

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

 private:
  void ListIfStale() const;
  void Relist();
  void ScheduleShow();
  void Show();

  FileSystem& fs_;
  FileNameModel model_;
  FileNames names_ = std::make_shared<const std::vector<std::string>>();
  QTimer showTimer_;
  QElapsedTimer sinceShown_;
  std::string path_;
  std::string pattern_ = "*";
  bool stale_ = true;
  std::vector<std::string> dragPaths_;  // of the drag now over the list
};

// A full path as a file list keeps it: no trailing separator but for the root.
std::string NormalizeFolderPath(const std::string& path);
