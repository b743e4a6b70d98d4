// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractTableModel>
#include <QTimer>
#include <memory>
#include <string>

#include "cleaning/history/RunFiles.h"

// The files of one run, each with where it is now. A run's files are read a
// piece at a time from the event loop, so that the window stays live while
// a run of a million files fills the list.
class RunFilesModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum Column { kPath, kWhere, kColumns };

  explicit RunFilesModel(QObject* parent = nullptr);

  // Shows the files of the run `id`; an empty id shows none.
  void Show(const std::string& id);
  const RunFiles* Files() const { return files_.get(); }
  std::string OriginalPathAt(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 Q_SIGNALS:
  // Every file of the run is listed (or its record could be read no further).
  void Finished();

 private:
  void ReadPiece();

  std::unique_ptr<RunFiles> files_;
  int shown_ = 0;  // rows the view knows of
  QTimer next_;
};
