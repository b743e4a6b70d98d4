// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <functional>

// Tells when the event loop has handled everything that was queued before:
// an event posted at the lowest priority comes after every repaint request
// that was posted earlier. Until the condition holds it posts itself again.
class IdleProbe : public QObject {
 public:
  IdleProbe(std::function<bool()> ready, std::function<void()> done)
      : ready_(std::move(ready)), done_(std::move(done)) {}

  void Arm() { QCoreApplication::postEvent(this, new QEvent(kProbe), Qt::LowEventPriority); }

 protected:
  bool event(QEvent* e) override {
    if (e->type() != kProbe) return QObject::event(e);
    if (ready_())
      done_();
    else
      Arm();
    return true;
  }

 private:
  static constexpr QEvent::Type kProbe = static_cast<QEvent::Type>(QEvent::User + 77);
  std::function<bool()> ready_;
  std::function<void()> done_;
};

// Tells whether a window it watches has painted at least once.
class PaintWatch : public QObject {
 public:
  bool painted = false;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) painted = true;
    return false;
  }
};
