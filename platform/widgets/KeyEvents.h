#pragma once

#include "platform/interfaces/KeyCodes.h"

class QKeyEvent;

// The key code of a Qt key event: the Windows virtual-key code for the keys
// that have one the handlers could care about, otherwise 0.
int KeyCodeOf(const QKeyEvent& event);
// The shift state: 1 Shift, 2 Ctrl, 4 Alt, summed.
int ShiftStateOf(const QKeyEvent& event);
