/*
 * Emits a signal for key presses and mouse moves before QLineEdit handles them.
 */
#include "platform/TextBox.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/KeyCodes.h"

// Without tracking, moves arrive only while a button is held.
TextBox::TextBox(QWidget* parent) : QLineEdit(parent) { setMouseTracking(true); }

void TextBox::keyPressEvent(QKeyEvent* event) {
  Q_EMIT KeyDown(KeyCodeOf(*event), ShiftStateOf(*event));
  QLineEdit::keyPressEvent(event);
}

void TextBox::mouseMoveEvent(QMouseEvent* event) {
  Q_EMIT MouseMove();
  QLineEdit::mouseMoveEvent(event);
}
