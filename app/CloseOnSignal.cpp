// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CloseOnSignal.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>
#include <csignal>

namespace {

// The handler may only do what is safe inside a signal: it writes one byte,
// and the event loop does the rest.
int g_signalPipe[2] = {-1, -1};

void OnSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = write(g_signalPipe[1], &byte, 1);
  errno = saved;
}

bool CatchSignals() {
  if (g_signalPipe[0] >= 0) return true;
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, g_signalPipe) != 0)
    return false;
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  // SIGHUP: the terminal the program was started from was closed; SIGQUIT:
  // Ctrl+\ there. Both would end the program without its save otherwise.
  for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) sigaction(signal, &action, nullptr);
  return true;
}

// A box or the folder chooser open when the signal came is answered as its
// cancel button would: No, OK, no folder; never a Yes that cleans or
// removes something. Left to Qt, the box stayed open over a closed window
// until the program's quit ended its loop, and its answer was whatever that
// left behind.
void EndOpenDialogs() {
  while (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
    dialog->reject();
    // A dialog that will not be rejected must not hold the window open.
    if (QApplication::activeModalWidget() == dialog) break;
  }
}

}  // namespace

void CloseOnSignal(QWidget* window) {
  if (!CatchSignals()) return;
  auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, window);
  QObject::connect(notifier, &QSocketNotifier::activated, window, [window] {
    char bytes[16];
    while (read(g_signalPipe[0], bytes, sizeof bytes) > 0) {
    }
    EndOpenDialogs();
    window->close();
  });
}
