#pragma once

#include <QListWidget>

// A list whose entries carry check boxes (List1). It does not sort: entries
// keep the order in which they were added.
class CheckListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit CheckListBox(QWidget* parent = nullptr);

  int ListCount() const { return count(); }
  QString List(int index) const;
  void AddItem(const QString& text);
  void RemoveItem(int index);
  bool Selected(int index) const;  // the entry's checked flag
  void SetSelected(int index, bool checked);
  // The entry the user has picked, -1 when there is none. Qt gives a list a
  // current row of its own when it takes the focus; only a selection counts.
  int ListIndex() const;
  void SetListIndex(int index);

 Q_SIGNALS:
  void KeyDown(int keyCode, int shift);
  void MouseMove();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
};
