/*
 * Keeps checkable text entries in a vector, served both by index and as a Qt list model.
 * Additions, removals and check changes are announced to attached views. An index out of range
 * reads as empty or unchecked, and changes nothing.
 */
#include "platform/services/MemoryExtensionList.h"

QString MemoryExtensionList::List(int index) const {
  return Has(index) ? entries_[static_cast<std::size_t>(index)].text : QString();
}

void MemoryExtensionList::AddItem(const QString& text) {
  // Unchecked as it enters, as an entry of List1; registration checks it.
  const int row = ListCount();
  // Views must hear of the row before the vector grows: with two entries held, row 2 is announced,
  // then filled.
  beginInsertRows({}, row, row);
  entries_.push_back({text, false});
  endInsertRows();
}

void MemoryExtensionList::RemoveItem(int index) {
  if (!Has(index)) return;
  beginRemoveRows({}, index, index);
  entries_.erase(entries_.begin() + index);
  endRemoveRows();
}

bool MemoryExtensionList::Selected(int index) const {
  return Has(index) && entries_[static_cast<std::size_t>(index)].checked;
}

void MemoryExtensionList::SetSelected(int index, bool checked) {
  if (!Has(index)) return;
  entries_[static_cast<std::size_t>(index)].checked = checked;
  const QModelIndex at = this->index(index);
  Q_EMIT dataChanged(at, at, {Qt::CheckStateRole});
}

// The list is flat: an entry, as a valid parent, has no rows.
int MemoryExtensionList::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ListCount();
}

QVariant MemoryExtensionList::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || !Has(index.row())) return {};
  const Entry& e = entries_[static_cast<std::size_t>(index.row())];
  if (role == Qt::DisplayRole) return e.text;
  if (role == Qt::CheckStateRole) return e.checked ? Qt::Checked : Qt::Unchecked;
  return {};
}
