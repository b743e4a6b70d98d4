// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <string>
#include <vector>

class QPushButton;
class QTableView;
class RunFilesModel;
class RunListModel;
class StatusBar;
class WindowSession;

// The history (Ctrl+H): the runs on record, newest first, and the files of
// the run chosen, each with where it is now. 元に戻す puts back what the
// trash still holds of the files chosen (all of the run's when none is), by
// the rules of Ctrl+Z; ﾌｫﾙﾀﾞを開く shows them in the file manager; Ctrl+C
// copies their paths.
class HistoryWindow : public QWidget {
  Q_OBJECT

 public:
  HistoryWindow(WindowSession& session, QWidget* owner);

  // Reads the records again and shows the newest run.
  void Refresh();

 private:
  void ShowChosenRun();
  void FilesListed();
  // The rows of the files chosen; every row when none is.
  std::vector<int> ChosenRows(bool allWhenNone) const;
  void UndoChosen();
  void OpenChosen() const;
  void CopyChosen() const;
  void UpdateButtons();

  WindowSession& session_;
  RunListModel* runs_;
  RunFilesModel* files_;
  QTableView* runList_;
  QTableView* fileList_;
  StatusBar* status_;
  QPushButton* undo_;
  QPushButton* open_;
};
