#include "platform/widgets/CheckListBox.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/widgets/KeyEvents.h"

CheckListBox::CheckListBox(QWidget* parent) : QListWidget(parent) {
  setSortingEnabled(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setMouseTracking(true);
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
  if (index < 0 || index >= count()) {
    Unpick();
    return;
  }
  setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

void CheckListBox::Unpick() {
  clearSelection();
  selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void CheckListBox::AddItem(const QString& text) {
  auto* it = new QListWidgetItem(text, this);
  it->setFlags((it->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
  it->setCheckState(Qt::Unchecked);
}

void CheckListBox::RemoveItem(int index) {
  // Qt would move to the next entry in its place; the removed one was the
  // pick, and the next one nobody has picked.
  const bool picked = ListIndex() == index;
  delete takeItem(index);
  if (picked) Unpick();
}

bool CheckListBox::Selected(int index) const {
  const QListWidgetItem* it = item(index);
  return it && it->checkState() != Qt::Unchecked;
}

void CheckListBox::SetSelected(int index, bool checked) {
  if (QListWidgetItem* it = item(index)) it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void CheckListBox::keyPressEvent(QKeyEvent* event) {
  Q_EMIT KeyDown(KeyOf(*event), ShiftStateOf(*event));
  QListWidget::keyPressEvent(event);
}

void CheckListBox::focusInEvent(QFocusEvent* event) {
  // Qt makes the first entry current when a list without a current entry
  // takes the focus, and frames it, while nothing is picked: Delete then
  // did nothing and the first Down arrow went on to the second entry. The
  // frame stays off until the user picks; the first arrow key picks the
  // first entry, as in a list box whose selection is empty.
  QListWidget::focusInEvent(event);
  if (ListIndex() == -1) Unpick();
}

QModelIndex CheckListBox::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  // With no current entry Qt goes to the first one for every key; End goes
  // to the last, as it does from any other entry.
  if (!currentIndex().isValid() && action == MoveEnd && count() > 0)
    return model()->index(count() - 1, 0);
  return QListWidget::moveCursor(action, modifiers);
}

void CheckListBox::mouseMoveEvent(QMouseEvent* event) {
  Q_EMIT MouseMove();
  QListWidget::mouseMoveEvent(event);
}
