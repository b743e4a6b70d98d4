#include <QApplication>

#include "app/Form1.h"
#include "platform/PosixFileSystem.h"
#include "platform/QtEventPump.h"
#include "platform/QtMessageBoxService.h"
#include "util/Texts.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(Texts::kProductName);

  PosixFileSystem fs;
  QtEventPump pump;
  QtMessageBoxService messageBox;
  Form1 window({messageBox, pump, fs});
  messageBox.SetOwner(&window);
  window.Load();
  window.show();
  return app.exec();
}
