#include <QApplication>

#include "app/ApplicationIdentity.h"
#include "app/CloseOnSignal.h"
#include "app/ProgramWindow.h"
#include "app/QtTranslations.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  SetApplicationIdentity();
  InstallQtTranslations();

  ProgramWindow program;
  // Asked to end (logout, kill), the window closes and saves its list.
  CloseOnSignal(&program.window);
  program.window.show();
  return app.exec();
}
