// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractListModel>
#include <QElapsedTimer>
#include <QListView>
#include <QPersistentModelIndex>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/FileListing.h"

class FileSystem;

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

// A file list (File1): shows a FileListing, the files of one folder that
// match a pattern, and is the window's drop target for items dragged from a
// file manager. Its folder, pattern and names are the listing's.
//
// What the list shows follows its listing at most once a frame: a run that
// points it at thousands of folders a second lays out and paints the list
// some sixty times a second, not once for every folder. The names it hands
// out are always those of the latest listing.
class FileListBox : public QListView {
  Q_OBJECT

 public:
  FileListBox(FileSystem& fs, QWidget* parent = nullptr);

  // What the list shows, as the logic reads and points it.
  FileListing& Listing() { return listing_; }
  const FileListing& Listing() const { return listing_; }

  bool SetPath(const std::string& path) { return listing_.SetPath(path); }
  const std::string& Path() const { return listing_.Path(); }
  void SetPattern(const std::string& pattern) { listing_.SetPattern(pattern); }
  const std::string& Pattern() const { return listing_.Pattern(); }
  void Refresh() { listing_.Refresh(); }
  std::size_t ListCount() const { return listing_.ListCount(); }
  const std::string& List(std::size_t index) const { return listing_.List(index); }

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
  // A list's current item tells assistive technology it has the focus
  // whether or not the list has it: a screen reader found the first name of
  // the list focused wherever the focus was. The list has a current item
  // only while it has the focus, and finds its place again when it comes
  // back.
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void ScheduleShow();
  void Show();

  FileListing listing_;
  FileNameModel model_;
  QTimer showTimer_;
  QElapsedTimer sinceShown_;
  std::vector<std::string> dragPaths_;       // of the drag now over the list
  QPersistentModelIndex placeWithoutFocus_;  // the current item while the focus is elsewhere
};
