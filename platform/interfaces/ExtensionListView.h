#pragma once

#include <QString>

class QAbstractItemModel;

// The extension list (List1) as the logic sees it: entries in the order they
// were added, each with its checked flag, and the entry the user picked.
class ExtensionListView {
 public:
  virtual ~ExtensionListView() = default;

  virtual int ListCount() const = 0;
  virtual QString List(int index) const = 0;
  virtual void AddItem(const QString& text) = 0;
  virtual void RemoveItem(int index) = 0;
  virtual bool Selected(int index) const = 0;  // the entry's checked flag
  virtual void SetSelected(int index, bool checked) = 0;
  // The entry the user has picked, -1 when there is none.
  virtual int ListIndex() const = 0;

  // The entries as an item model, whose signals tell of every change, for
  // those that keep something in step with the list.
  virtual QAbstractItemModel* EntryModel() const = 0;
};
