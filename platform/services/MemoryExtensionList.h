#pragma once

#include <QAbstractListModel>
#include <QString>
#include <vector>

#include "platform/interfaces/ExtensionListView.h"
#include "platform/interfaces/TextInputView.h"

// An extension list that is no control: the entries in memory, for a program
// that reads the list without a window. Nothing is ever picked.
class MemoryExtensionList : public QAbstractListModel, public ExtensionListView {
 public:
  int ListCount() const override { return static_cast<int>(entries_.size()); }
  QString List(int index) const override;
  void AddItem(const QString& text) override;
  void RemoveItem(int index) override;
  bool Selected(int index) const override;
  void SetSelected(int index, bool checked) override;
  int ListIndex() const override { return -1; }
  QAbstractItemModel* EntryModel() const override { return const_cast<MemoryExtensionList*>(this); }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  struct Entry {
    QString text;
    bool checked;
  };
  bool Has(int index) const { return index >= 0 && index < ListCount(); }
  std::vector<Entry> entries_;
};

// The box for a new extension, in memory.
class MemoryTextInput : public TextInputView {
 public:
  QString Text() const override { return text_; }
  void SetText(const QString& text) override { text_ = text; }

 private:
  QString text_;
};
