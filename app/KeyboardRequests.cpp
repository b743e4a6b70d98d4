// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/KeyboardRequests.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMimeData>
#include <QShortcut>
#include <vector>

#include "platform/files/DropPaths.h"
#include "platform/files/NativePath.h"
#include "platform/interfaces/MessageBoxService.h"
#include "platform/messages/MessageText.h"
#include "platform/widgets/FileListBox.h"

namespace {

// While it lives, a window that closes takes its chooser with it. Left on
// the screen, the chooser would keep the program running after a signal or
// a logout closed the window.
class ClosesWithWindow : public QObject {
 public:
  ClosesWithWindow(QWidget* window, QDialog* chooser) : window_(window), chooser_(chooser) {
    window_->installEventFilter(this);
  }
  ~ClosesWithWindow() override { window_->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Close) chooser_->reject();
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* window_;
  QDialog* chooser_;
};

// The folder the user chooses, empty when none.
QString ChooseFolder(const MainWindowControls& c) {
  // It opens where File1 stands: the last folder a run showed there, or the
  // folder the program started in.
  QFileDialog chooser(c.Form1, InWindow(MessageId::kChooseFolder),
                      QFile::decodeName(QByteArray::fromStdString(c.File1->Path())));
  chooser.setFileMode(QFileDialog::Directory);
  chooser.setOption(QFileDialog::ShowDirsOnly);
  const ClosesWithWindow closer(c.Form1, &chooser);
  if (chooser.exec() != QDialog::Accepted) return {};
  const QStringList chosen = chooser.selectedFiles();
  return chosen.isEmpty() ? QString() : chosen.front();
}

}  // namespace

void WireKeyboardRequests(const MainWindowControls& c, MessageBoxService& boxes,
                          KeyboardRequestHandlers handlers) {
  auto* open = new QShortcut(QKeySequence::Open, c.Form1);
  QObject::connect(open, &QShortcut::activated, c.Form1, [c, handlers] {
    // A run's pump hands out keys too; a chooser opened then would hold the
    // run until it closed.
    if (!handlers.idle()) return;
    const QString folder = ChooseFolder(c);
    if (!folder.isEmpty()) handlers.request(ToNative(folder));
  });
  // Only on File1: Text1 keeps Ctrl+V for its own typing.
  auto* paste = new QShortcut(QKeySequence::Paste, c.File1);
  paste->setContext(Qt::WidgetShortcut);
  QObject::connect(paste, &QShortcut::activated, c.File1, [handlers, &boxes] {
    if (!handlers.idle()) return;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const std::vector<std::string> paths = data ? PastedPaths(*data) : std::vector<std::string>();
    if (paths.empty())
      boxes.Show(MessageId::kPathNotFound, MsgIcon::kNone);
    else
      handlers.request(paths.front());
  });
}
