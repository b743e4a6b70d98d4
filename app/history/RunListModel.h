// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "cleaning/history/RunList.h"

// The runs on record, newest first, one a row: when, the path, the scope,
// the mode, how many files went, how it ended.
class RunListModel : public QAbstractTableModel {
 public:
  enum Column { kWhen, kPath, kScope, kMode, kFiles, kEnd, kColumns };

  explicit RunListModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  // Reads the record folder again.
  void Reload();
  const ListedRun* RunAt(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<ListedRun> runs_;
};
