#pragma once

#include <QListWidget>

#include "platform/interfaces/ExtensionListView.h"
#include "platform/interfaces/KeyCodes.h"

// A list whose entries carry check boxes (List1). It does not sort: entries
// keep the order in which they were added.
class CheckListBox : public QListWidget, public ExtensionListView {
  Q_OBJECT

 public:
  explicit CheckListBox(QWidget* parent = nullptr);

  int ListCount() const override { return count(); }
  QString List(int index) const override;
  void AddItem(const QString& text) override;
  void RemoveItem(int index) override;
  bool Selected(int index) const override;
  void SetSelected(int index, bool checked) override;
  // The entry the user picked (the selection), -1 for none; the current
  // entry, which Qt frames and the arrow keys move from, is the same one.
  int ListIndex() const override;
  void SetListIndex(int index);
  QAbstractItemModel* EntryModel() const override { return model(); }

 Q_SIGNALS:
  void KeyDown(Key key, ShiftState shift);
  void MouseMove();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  // Nothing picked and nothing current: no entry is framed.
  void Unpick();
};
