// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/TextBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <limits>

#include "platform/widgets/KeyEvents.h"

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
  setMouseTracking(true);
  // The box has no length limit; a line edit would cut a text at 32,767.
  setMaxLength(std::numeric_limits<int>::max());
}

void TextBox::keyPressEvent(QKeyEvent* event) {
  Q_EMIT KeyDown(KeyOf(*event), ShiftStateOf(*event));
  QLineEdit::keyPressEvent(event);
}

void TextBox::mouseMoveEvent(QMouseEvent* event) {
  Q_EMIT MouseMove();
  QLineEdit::mouseMoveEvent(event);
}
