#include <QApplication>

#include "app/ApplicationIdentity.h"
#include "app/CloseOnSignal.h"
#include "app/Form1.h"
#include "platform/PosixFileSystem.h"
#include "platform/QtEventPump.h"
#include "platform/QtMessageBoxService.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  SetApplicationIdentity();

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
