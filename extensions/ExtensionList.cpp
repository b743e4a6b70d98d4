// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "extensions/ExtensionList.h"

// Holds the entries and the count of each text in step, and tells attached views of every change
// through the model's own signals. A check set in a view arrives in setData and goes on to
// SetChecked, so it is announced just as one set by the program. Row numbers are tested before
// use, and one outside the list changes nothing.
QString ExtensionList::Text(int row) const {
  return Has(row) ? entries_[static_cast<std::size_t>(row)].text : QString();
}

bool ExtensionList::Checked(int row) const {
  return Has(row) && entries_[static_cast<std::size_t>(row)].checked;
}

void ExtensionList::Add(const QString& text, bool checked) {
  const int row = Count();
  // The new row is announced before the vector grows, as Qt's models require: with 3 entries, it
  // is row 3.
  beginInsertRows({}, row, row);
  entries_.push_back({text, checked});
  ++counts_[text];
  endInsertRows();
}

void ExtensionList::Remove(int row) {
  if (!Has(row)) return;
  beginRemoveRows({}, row, row);
  const auto it = entries_.begin() + row;
  // Contains asks whether the key exists, so a count of 0 must not stay behind. With "bak" held
  // twice, the first removal leaves 1 and the second drops the key. This comes before the erase,
  // which invalidates `it`.
  if (--counts_[it->text] == 0) counts_.remove(it->text);
  entries_.erase(it);
  endRemoveRows();
}

void ExtensionList::SetChecked(int row, bool checked) {
  if (!Has(row)) return;
  entries_[static_cast<std::size_t>(row)].checked = checked;
  const QModelIndex at = index(row);
  Q_EMIT dataChanged(at, at, {Qt::CheckStateRole});
}

int ExtensionList::rowCount(const QModelIndex& parent) const {
  // A flat list: rows have no children, so a valid parent gives 0.
  return parent.isValid() ? 0 : Count();
}

QVariant ExtensionList::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || !Has(index.row())) return {};
  const Entry& entry = entries_[static_cast<std::size_t>(index.row())];
  if (role == Qt::DisplayRole) return entry.text;
  if (role == Qt::CheckStateRole) return entry.checked ? Qt::Checked : Qt::Unchecked;
  return {};
}

bool ExtensionList::setData(const QModelIndex& index, const QVariant& value, int role) {
  // Only the check is the user's to change; the text is the registration's.
  if (role != Qt::CheckStateRole || !index.isValid() || !Has(index.row())) return false;
  // Anything but Unchecked counts as checked, a partial check included.
  SetChecked(index.row(), static_cast<Qt::CheckState>(value.toInt()) != Qt::Unchecked);
  return true;
}

Qt::ItemFlags ExtensionList::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
}
