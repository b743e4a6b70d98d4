#include <QApplication>

#include "app/ApplicationIdentity.h"
#include "app/CloseOnSignal.h"
#include "app/CommandLine.h"
#include "app/PathAsDrop.h"
#include "app/ProgramWindow.h"
#include "app/QtTranslations.h"

int main(int argc, char* argv[]) {
  // Options mean a command-line run, which needs no display.
  if (!OpensWindow(argc, argv)) return RunCommandLine(argc, argv);

  QApplication app(argc, argv);
  SetApplicationIdentity();
  InstallQtTranslations();

  ProgramWindow program;
  // Asked to end (logout, kill), the window closes and saves its list.
  CloseOnSignal(&program.window);
  program.window.show();
  // A path given to the program is cleaned as a drop of it; only the first.
  if (const auto paths = PathArguments(argc, argv); !paths.empty())
    CleanAsDrop(program.window, paths.front());
  return app.exec();
}
