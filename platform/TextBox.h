#pragma once

#include <QLineEdit>

// A one-line text box (Text1) that reports its key-down events.
class TextBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit TextBox(QWidget* parent = nullptr);

 Q_SIGNALS:
  void KeyDown(int keyCode, int shift);
  void MouseMove();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
};
