#include "platform/widgets/HintFrame.h"

#include <QMouseEvent>

HintFrame::HintFrame(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
  setMouseTracking(true);
}

void HintFrame::mouseMoveEvent(QMouseEvent* event) {
  // A move over a control inside the frame belongs to that control.
  if (!childAt(event->position().toPoint())) Q_EMIT MouseMove();
  QGroupBox::mouseMoveEvent(event);
}
