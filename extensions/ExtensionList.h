// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QString>
#include <vector>

// The extension list: its entries in the order they entered, each with its
// checked flag. The window's list shows it as an item model, and a check
// the user sets there comes back through setData. Whether an entry holds a
// text is answered from a count of each text kept as entries come and go,
// so that a list file of many thousand lines loads in linear time.
class ExtensionList : public QAbstractListModel {
 public:
  struct Entry {
    QString text;
    bool checked = false;
    bool operator==(const Entry&) const = default;
  };

  int Count() const { return static_cast<int>(entries_.size()); }
  const std::vector<Entry>& Entries() const { return entries_; }
  // A row that is not there reads as an empty, unchecked entry.
  QString Text(int row) const;
  bool Checked(int row) const;
  bool Contains(const QString& text) const { return counts_.contains(text); }

  void Add(const QString& text, bool checked);
  void Remove(int row);
  void SetChecked(int row, bool checked);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  bool Has(int row) const { return row >= 0 && row < Count(); }

  std::vector<Entry> entries_;
  QHash<QString, int> counts_;  // a text and the number of entries holding it
};
