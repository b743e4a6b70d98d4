// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/KeyEvents.h"

#include <QKeyEvent>

// Two stateless translations turn a Qt key event into the program's own key and modifier values,
// which TextBox sends together in its KeyDown signal.
Key KeyOf(const QKeyEvent& event) {
  const int key = event.key();
  switch (key) {
    // Qt tells the main Return key from the keypad's Enter; both count as one here.
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Key::kEnter;
    case Qt::Key_Delete:
      return Key::kDelete;
    case Qt::Key_Backspace:
      return Key::kBackspace;
    // Shift+Tab usually arrives as Qt::Key_Backtab and so ends as kOther.
    case Qt::Key_Tab:
      return Key::kTab;
    case Qt::Key_Escape:
      return Key::kEscape;
    case Qt::Key_Space:
      return Key::kSpace;
    case Qt::Key_Insert:
      return Key::kInsert;
    default:
      return Key::kOther;
  }
}

ShiftState ShiftStateOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers m = event.modifiers();
  // Flags add up: Ctrl+Shift gives kShift | kCtrl, while Meta or keypad flags are dropped.
  ShiftState state = ShiftState::kNone;
  if (m & Qt::ShiftModifier) state = state | ShiftState::kShift;
  if (m & Qt::ControlModifier) state = state | ShiftState::kCtrl;
  if (m & Qt::AltModifier) state = state | ShiftState::kAlt;
  return state;
}
