// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

// Opens the real main window as the program does and, after the given number
// of milliseconds, puts it into the state of a busy run (inputs locked, the
// cancel button shown, the caption of a whole-tree run), so that the busy
// window can be pictured without a drag from a file manager:
//   baksweep_screenshot_form <milliseconds>
// Used by scripts/screenshot.sh only; never installed.

#include <QApplication>
#include <QTimer>
#include <cstdlib>

#include "app/ApplicationIdentity.h"
#include "app/Form1.h"
#include "app/ProgramWindow.h"
#include "app/QtTranslations.h"
#include "cleaning/CleaningRun.h"
#include "platform/messages/MessageText.h"
#include "platform/widgets/WindowCaption.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  SetApplicationIdentity();
  InstallQtTranslations();

  ProgramWindow program;
  Form1& window = program.window;
  window.show();

  const int delay = argc > 1 ? std::atoi(argv[1]) : 0;
  QTimer::singleShot(delay, &window, [&window] {
    window.SetBusy(true);
    SetCaption(&window, InWindow(MessageId::kCaptionTreeRun));
  });
  return app.exec();
}
