// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/CheckListBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <utility>

#include "platform/widgets/KeyEvents.h"

CheckListBox::CheckListBox(QWidget* parent) : QListView(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setMouseTracking(true);
  viewport()->setMouseTracking(true);
}

void CheckListBox::setModel(QAbstractItemModel* model) {
  QListView::setModel(model);
  // Qt would move to the next entry in the place of a removed one; the
  // removed one was the pick, and the next one nobody has picked.
  connect(model, &QAbstractItemModel::rowsRemoved, this, [this] {
    if (std::exchange(pickRemoved_, false)) Unpick();
  });
}

void CheckListBox::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
  const int picked = PickedEntry();
  pickRemoved_ = picked >= start && picked <= end;
  QListView::rowsAboutToBeRemoved(parent, start, end);
}

int CheckListBox::PickedEntry() const {
  if (!selectionModel()) return -1;
  const QModelIndexList rows = selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}

void CheckListBox::Pick(int row) {
  if (row < 0 || row >= Count()) {
    Unpick();
    return;
  }
  selectionModel()->setCurrentIndex(model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
}

void CheckListBox::Unpick() {
  if (!selectionModel()) return;
  clearSelection();
  selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void CheckListBox::keyPressEvent(QKeyEvent* event) {
  Q_EMIT KeyDown(KeyOf(*event), ShiftStateOf(*event));
  QListView::keyPressEvent(event);
}

void CheckListBox::focusInEvent(QFocusEvent* event) {
  // Qt makes the first entry current when a list without a current entry
  // takes the focus, and frames it, while nothing is picked: Delete then
  // did nothing and the first Down arrow went on to the second entry. The
  // frame stays off until the user picks; the first arrow key picks the
  // first entry, as in a list box whose selection is empty.
  QListView::focusInEvent(event);
  if (PickedEntry() == -1) Unpick();
}

QModelIndex CheckListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  // With no current entry Qt goes to the first one for every key; End goes
  // to the last, as it does from any other entry.
  if (!currentIndex().isValid() && action == MoveEnd && Count() > 0)
    return model()->index(Count() - 1, 0);
  return QListView::moveCursor(action, modifiers);
}

void CheckListBox::mouseMoveEvent(QMouseEvent* event) {
  Q_EMIT MouseMove();
  QListView::mouseMoveEvent(event);
}
