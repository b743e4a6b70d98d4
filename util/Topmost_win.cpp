/*
 * Moves a window within the Z order, keeping its size and position.
 */
#include <windows.h>

#include <QWidget>

#include "util/Topmost.h"

long SetTopmost(QWidget* window, int mode) {
  HWND insertAfter;
  switch (mode) {
    case 0:
      insertAfter = HWND_NOTOPMOST;
      break;
    case 1:
      insertAfter = HWND_TOPMOST;
      break;
    case 2:
      insertAfter = HWND_TOP;
      break;
    default:
      // Another mode changes nothing and returns 0, as a failed SetWindowPos does.
      return 0;
  }
  return SetWindowPos(reinterpret_cast<HWND>(window->winId()), insertAfter, 0, 0, 0, 0,
                      SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW);
}
