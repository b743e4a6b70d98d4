/*
 * Mirrors the text of each row in texts_ and keeps in counts_ how many rows carry it, driven by
 * the model's signals. Inserts, removals and changes touch only their own rows; a reset, a new
 * layout, a move or a range that does not fit the mirror rebuilds both. The mirror must match the
 * list row for row, because the old text of a row is taken from it.
 */
#include "extensions/EntryTextIndex.h"

#include <QAbstractItemModel>

#include "platform/interfaces/ExtensionListView.h"

EntryTextIndex::EntryTextIndex(ExtensionListView* list) : list_(list) {
  QAbstractItemModel* model = list->EntryModel();
  connect(model, &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex&, int first, int last) { Inserted(first, last); });
  connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
          [this](const QModelIndex&, int first, int last) { Removing(first, last); });
  // A checked flag or the item's flags changing leaves the texts as they
  // were; only rows whose text differs are counted again.
  connect(model, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
            Changed(topLeft.row(), bottomRight.row());
          });
  connect(model, &QAbstractItemModel::modelReset, this, [this] { Rebuild(); });
  connect(model, &QAbstractItemModel::layoutChanged, this, [this] { Rebuild(); });
  connect(model, &QAbstractItemModel::rowsMoved, this, [this] { Rebuild(); });
  // Rows already in the list raise no signal, so they are read here.
  Rebuild();
}

void EntryTextIndex::Count(const QString& text, int delta) {
  const auto it = counts_.find(text);
  if (it == counts_.end()) {
    if (delta > 0) counts_.insert(text, delta);
    return;
  }
  it.value() += delta;
  // A text no row carries any more leaves the map, so a key found there stands for at least one
  // row.
  if (it.value() <= 0) counts_.erase(it);
}

void EntryTextIndex::Inserted(int first, int last) {
  // A first equal to the size is valid: it appends.
  if (first < 0 || static_cast<std::size_t>(first) > texts_.size() || last < first)
    return Rebuild();
  std::vector<QString> added;
  added.reserve(static_cast<std::size_t>(last - first + 1));
  for (int row = first; row <= last; ++row) {
    added.push_back(list_->List(row));
    Count(added.back(), +1);
  }
  texts_.insert(texts_.begin() + first, added.begin(), added.end());
}

void EntryTextIndex::Removing(int first, int last) {
  if (first < 0 || static_cast<std::size_t>(last) >= texts_.size() || last < first)
    return Rebuild();
  for (int row = first; row <= last; ++row) Count(texts_[row], -1);
  texts_.erase(texts_.begin() + first, texts_.begin() + last + 1);
}

void EntryTextIndex::Changed(int first, int last) {
  if (first < 0 || static_cast<std::size_t>(last) >= texts_.size() || last < first)
    return Rebuild();
  for (int row = first; row <= last; ++row) {
    const QString now = list_->List(row);
    if (now == texts_[row]) continue;
    // With rows "a" and "b", changing the second to "a" drops "b" from the counts and raises "a"
    // to 2.
    Count(texts_[row], -1);
    Count(now, +1);
    texts_[row] = now;
  }
}

void EntryTextIndex::Rebuild() {
  texts_.clear();
  counts_.clear();
  for (int row = 0; row < list_->ListCount(); ++row) {
    texts_.push_back(list_->List(row));
    Count(texts_.back(), +1);
  }
}
