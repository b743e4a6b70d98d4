#include "platform/widgets/WindowCaption.h"

#include <QWidget>

namespace {
const QString kPlaceholder = QStringLiteral("[*]");
}

void SetCaption(QWidget* window, const QString& text) {
  // A run sets a caption for every folder; most hold no placeholder.
  if (!text.contains(kPlaceholder)) {
    window->setWindowTitle(text);
    return;
  }
  QString escaped = text;
  escaped.replace(kPlaceholder, QStringLiteral("[*][*]"));
  window->setWindowTitle(escaped);
}

QString Caption(const QWidget* window) {
  QString shown = window->windowTitle();
  shown.replace(QStringLiteral("[*][*]"), kPlaceholder);
  return shown;
}
