#include "platform/widgets/WindowCaption.h"

#include <QWidget>

namespace {
const QString kPlaceholder = QStringLiteral("[*]");
}

void SetCaption(QWidget* window, const QString& text) {
  QString escaped = text;
  escaped.replace(kPlaceholder, QStringLiteral("[*][*]"));
  window->setWindowTitle(escaped);
}

QString Caption(const QWidget* window) {
  QString shown = window->windowTitle();
  shown.replace(QStringLiteral("[*][*]"), kPlaceholder);
  return shown;
}
