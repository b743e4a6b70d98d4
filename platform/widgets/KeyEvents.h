#pragma once

#include "platform/interfaces/KeyCodes.h"

class QKeyEvent;

// The key of a Qt key event, for the keys the handlers could care about;
// Key::kOther for the rest.
Key KeyOf(const QKeyEvent& event);
ShiftState ShiftStateOf(const QKeyEvent& event);
