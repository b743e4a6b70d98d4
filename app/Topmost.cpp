#include "app/Topmost.h"

#include <QWidget>
#include <QWindow>

// QWidget::setWindowFlags would hide and re-create the window; the flag is
// changed on the native window instead, which the window manager applies to
// the mapped window as it stands.
long SetTopmost(QWidget* window, int mode) {
  if (!window || mode < 0 || mode > 2) return 0;
  QWindow* native = window->windowHandle();
  if (!native) return 0;
  switch (mode) {
    case 0:
      native->setFlag(Qt::WindowStaysOnTopHint, false);
      break;
    case 1:
      native->setFlag(Qt::WindowStaysOnTopHint, true);
      break;
    case 2:
      native->raise();
      break;
  }
  if (!native->isVisible()) native->setVisible(true);
  return 1;
}
