#include <QApplication>

#include "app/CloseOnSignal.h"
#include "app/Form1.h"
#include "app/ProgramIcon.h"
#include "platform/PosixFileSystem.h"
#include "platform/QtEventPump.h"
#include "platform/QtMessageBoxService.h"
#include "util/Texts.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // The product's name is the application title that every message box
  // carries. No display name is set: on X11 Qt would append it to every
  // caption, and a run's captions must show exactly as they are.
  QApplication::setApplicationName(Texts::kProductName);
  QApplication::setWindowIcon(ProgramIcon());
  // Lets a desktop match the window with the installed baksweep.desktop.
  QGuiApplication::setDesktopFileName(QStringLiteral("baksweep"));

  PosixFileSystem fs;
  QtEventPump pump;
  QtMessageBoxService messageBox;
  Form1 window({messageBox, pump, fs});
  messageBox.SetOwner(&window);
  // Asked to end (logout, kill), the window closes and saves its list.
  CloseOnSignal(&window);
  window.Load();
  window.show();
  return app.exec();
}
