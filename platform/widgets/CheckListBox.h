// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QListView>

#include "platform/interfaces/ExtensionListView.h"
#include "platform/interfaces/KeyCodes.h"

// The list that shows the extension list's entries with their check boxes
// (List1), in the order its model holds them. The user checks an entry
// here, and picks one for Delete.
class CheckListBox : public QListView, public ExtensionListView {
  Q_OBJECT

 public:
  explicit CheckListBox(QWidget* parent = nullptr);

  // The entries, from a model that holds text and check state in each row.
  void setModel(QAbstractItemModel* model) override;

  // The entry the user picked (the selection), -1 for none; the current
  // entry, which Qt frames and the arrow keys move from, is the same one.
  int PickedEntry() const override;
  void Pick(int row);

 Q_SIGNALS:
  void KeyDown(Key key, ShiftState shift);
  void MouseMove();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;

 private:
  // Nothing picked and nothing current: no entry is framed.
  void Unpick();
  int Count() const { return model() ? model()->rowCount() : 0; }

  bool pickRemoved_ = false;
};
