/*
 * Wraps Qt's list widget in calls by row number, where the pick is the selection and not Qt's
 * current row. A row outside the list reads as empty or unchecked, and writing to it changes no
 * entry.
 */
#include "platform/CheckListBox.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/KeyEvents.h"

CheckListBox::CheckListBox(QWidget* parent) : QListWidget(parent) {
  setSortingEnabled(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setMouseTracking(true);
  // A scroll area's mouse events arrive at its viewport; without tracking there, MouseMove would
  // come only while a button is held.
  viewport()->setMouseTracking(true);
}

QString CheckListBox::List(int index) const {
  const QListWidgetItem* it = item(index);
  return it ? it->text() : QString();
}

int CheckListBox::ListIndex() const {
  const QModelIndexList rows = selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.first().row();
}

void CheckListBox::SetListIndex(int index) {
  // With three entries, 3 or -1 drops the pick, and ListIndex then gives -1.
  if (index < 0 || index >= count()) {
    clearSelection();
    return;
  }
  setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

void CheckListBox::AddItem(const QString& text) {
  auto* it = new QListWidgetItem(text, this);
  it->setFlags((it->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
  it->setCheckState(Qt::Unchecked);
}

void CheckListBox::RemoveItem(int index) {
  // Qt would pick the next entry in its place; the removed one was the pick.
  const bool picked = ListIndex() == index;
  // takeItem gives up ownership, so the entry is deleted here; out of range it returns null, which
  // delete ignores.
  delete takeItem(index);
  if (picked) clearSelection();
}

bool CheckListBox::Selected(int index) const {
  const QListWidgetItem* it = item(index);
  return it && it->checkState() != Qt::Unchecked;
}

void CheckListBox::SetSelected(int index, bool checked) {
  if (QListWidgetItem* it = item(index)) it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void CheckListBox::keyPressEvent(QKeyEvent* event) {
  // Directly connected handlers run before Qt's own handling, which then meets the list as they
  // left it.
  Q_EMIT KeyDown(KeyCodeOf(*event), ShiftStateOf(*event));
  QListWidget::keyPressEvent(event);
}

void CheckListBox::mouseMoveEvent(QMouseEvent* event) {
  Q_EMIT MouseMove();
  QListWidget::mouseMoveEvent(event);
}
