#include <QApplication>

#include "app/ApplicationIdentity.h"
#include "app/CloseOnSignal.h"
#include "app/OneWindowPerList.h"
#include "app/PathAsDrop.h"
#include "app/ProgramWindow.h"
#include "app/QtTranslations.h"
#include "app/commandline/CommandLine.h"
#include "extensions/ExtensionListFile.h"
#include "platform/files/AbsolutePath.h"

int main(int argc, char* argv[]) {
  // Options mean a command-line run, which needs no display.
  if (!OpensWindow(argc, argv)) return RunCommandLine(argc, argv);

  QApplication app(argc, argv);
  SetApplicationIdentity();
  InstallQtTranslations();

  // A path given to the program is cleaned as a drop of it; only the first.
  const auto paths = PathArguments(argc, argv);
  const std::string path = paths.empty() ? std::string() : AbsolutePath(paths.front());
  // A window that has this list open already takes the path instead.
  OneWindowPerList oneWindow(ListFilePathFor(PosixFileSystem()), QByteArray::fromStdString(path));
  if (oneWindow.HandedOver()) return oneWindow.ExitCode();
  ProgramWindow program;
  QObject::connect(&oneWindow, &OneWindowPerList::HandOverReceived, [&](const QByteArray& handed) {
    if (!handed.isEmpty()) CleanAsDrop(program.window, handed.toStdString());
  });
  oneWindow.Serve(&program.window);
  // Asked to end (logout, kill), the window closes and saves its list.
  CloseOnSignal(&program.window);
  program.window.show();
  if (!path.empty()) CleanAsDrop(program.window, path);
  return app.exec();
}
