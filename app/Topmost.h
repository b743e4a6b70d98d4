#pragma once

class QWidget;

// What SetTopmost does with a window; the values are the modes the program
// has always numbered them by.
enum class TopmostMode : int {
  kLeave = 0,  // out of the top-most band (still above the windows that are not in it)
  kEnter = 1,  // into the top-most band
  kRaise = 2,  // to the top of the band it is in
};

// Keeps the window's place and size and shows it. False when there is no
// window to change, or for a value that is no mode.
bool SetTopmost(QWidget* window, TopmostMode mode);
