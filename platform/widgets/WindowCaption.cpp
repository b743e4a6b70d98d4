// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/WindowCaption.h"

#include <QWidget>

namespace {
const QString kPlaceholder = QStringLiteral("[*]");
}

void SetCaption(QWidget* window, const QString& text) {
  // A run sets a caption for every folder; most hold no placeholder, and
  // are set without a copy.
  window->setWindowTitle(text.contains(kPlaceholder)
                             ? QString(text).replace(kPlaceholder, QStringLiteral("[*][*]"))
                             : text);
}

QString Caption(const QWidget* window) {
  QString shown = window->windowTitle();
  shown.replace(QStringLiteral("[*][*]"), kPlaceholder);
  return shown;
}
