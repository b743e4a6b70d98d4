// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/history/HistoryAccess.h"

#include <QEvent>
#include <QPointer>
#include <QShortcut>

#include "app/history/HistoryWindow.h"
#include "platform/widgets/StatusBar.h"

namespace {

// A double click on the status line, where the result of the last run
// stands, opens its history.
class OpensOnDoubleClick : public QObject {
 public:
  OpensOnDoubleClick(QWidget* watched, std::function<void()> open)
      : QObject(watched), open_(std::move(open)) {
    watched->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonDblClick) open_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> open_;
};

}  // namespace

void WireHistory(const MainWindowControls& c, WindowSession& session) {
  auto history = std::make_shared<QPointer<HistoryWindow>>();
  QWidget* const form = c.Form1;
  const auto open = [history, form, &session] {
    if (!*history) {
      // Made, it reads the records; it opens over the main window, where the
      // user looks, placed by its inside as the main window's is measured
      // (the frame of a window not yet shown is not known; its layout may
      // yet widen it).
      *history = new HistoryWindow(session, form);
      QRect area(QPoint(), (*history)->size().expandedTo((*history)->minimumSizeHint()));
      area.moveCenter(form->geometry().center());
      (*history)->setGeometry(area);
    } else {
      // Opened again: where the user left it, with the runs done since.
      (*history)->Refresh();
    }
    HistoryWindow* const window = *history;
    window->show();
    window->raise();
    window->activateWindow();
  };
  auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), form);
  QObject::connect(key, &QShortcut::activated, form, open);
  new OpensOnDoubleClick(c.StatusBar1, open);
}
