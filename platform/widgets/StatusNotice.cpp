// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/widgets/StatusNotice.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QWindow>

namespace {

QAccessibleInterface* AsNotification(const QString& className, QObject* object) {
  if (className != QLatin1String("StatusNotice") || !object || !object->isWidgetType())
    return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

}  // namespace

StatusNotice::StatusNotice(QWidget* parent) : QWidget(parent) {
  // Once for the program: a factory stays installed.
  static const bool installed = [] {
    QAccessible::installFactory(AsNotification);
    return true;
  }();
  Q_UNUSED(installed);
  setFocusPolicy(Qt::NoFocus);
  setFixedSize(0, 0);
  hide();
  // Whichever of the program's windows comes to the front: a result of the
  // history window's undo is said while that window is in front.
  connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
    if (window && !waiting_.isEmpty())
      QMetaObject::invokeMethod(this, &StatusNotice::SayWhenClear, Qt::QueuedConnection);
  });
}

void StatusNotice::Say(const QString& line) {
  waiting_ = line;
  // After the events already queued: the focus that a run's end gives back
  // is heard first, and the line after it rather than cut off by it.
  QMetaObject::invokeMethod(this, &StatusNotice::SayWhenClear, Qt::QueuedConnection);
}

void StatusNotice::SayWhenClear() {
  if (waiting_.isEmpty()) return;
  if (QWidget* box = QApplication::activeModalWidget()) {
    const auto* message = qobject_cast<QMessageBox*>(box);
    if (message && message->text().contains(waiting_)) waiting_.clear();
    return;
  }
  if (!QApplication::activeWindow()) return;
  setAccessibleName(std::exchange(waiting_, {}));
  // Orca speaks a notification when it comes to show.
  hide();
  show();
}
