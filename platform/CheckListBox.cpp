#include "platform/CheckListBox.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/KeyCodes.h"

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

void CheckListBox::AddItem(const QString& text) {
  auto* it = new QListWidgetItem(text, this);
  it->setFlags((it->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
  it->setCheckState(Qt::Unchecked);
}

void CheckListBox::RemoveItem(int index) { delete takeItem(index); }

bool CheckListBox::Selected(int index) const {
  const QListWidgetItem* it = item(index);
  return it && it->checkState() != Qt::Unchecked;
}

void CheckListBox::SetSelected(int index, bool checked) {
  if (QListWidgetItem* it = item(index)) it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void CheckListBox::keyPressEvent(QKeyEvent* event) {
  Q_EMIT KeyDown(KeyCodeOf(*event), ShiftStateOf(*event));
  QListWidget::keyPressEvent(event);
}

void CheckListBox::mouseMoveEvent(QMouseEvent* event) {
  Q_EMIT MouseMove();
  QListWidget::mouseMoveEvent(event);
}
