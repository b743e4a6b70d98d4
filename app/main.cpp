// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QPointer>

#include "app/ApplicationIdentity.h"
#include "app/CloseOnSignal.h"
#include "app/OneWindowPerList.h"
#include "app/ProgramWindow.h"
#include "app/QtTranslations.h"
#include "app/commandline/CommandLine.h"
#include "app/commandline/HandOverReport.h"
#include "app/session/WindowSession.h"
#include "extensions/ExtensionListFile.h"
#include "platform/files/AbsolutePath.h"

int main(int argc, char* argv[]) {
  // Options mean a command-line run, which needs no display.
  if (!OpensWindow(argc, argv)) return RunCommandLine(argc, argv);

  QApplication app(argc, argv);
  SetApplicationIdentity();
  InstallQtTranslations();

  // Every path given is cleaned as a drop of it would be, after a question,
  // one after the other. A relative path is this start's current folder's,
  // as the shell that started the program meant it.
  std::vector<QByteArray> paths;
  for (const std::string& given : PathArguments(argc, argv))
    if (const std::string path = AbsolutePath(given); !path.empty())
      paths.push_back(QByteArray::fromStdString(path));
  // A window that has this list open already takes the paths instead, and
  // this start waits for what became of them.
  OneWindowPerList oneWindow(ListFilePathFor(PosixFileSystem()), paths);
  if (oneWindow.HandedOver())
    return oneWindow.Answered() ? ReportHandOver(oneWindow.AwaitOutcomes()) : 1;
  ProgramWindow program;
  oneWindow.TellWhenOff(program.messageBox);
  WindowSession& session = program.session;
  QObject::connect(&oneWindow, &OneWindowPerList::HandOverReceived,
                   [&session](const QByteArray& handed, HandOverReply* reply) {
                     const QPointer<HandOverReply> to(reply);
                     const WindowSession::RequestId id = session.RequestFromOutside(
                         handed.toStdString(),
                         [to](const RequestOutcome& outcome) {
                           if (to) to->Finish(outcome);
                         },
                         [to] { return to && to->SenderStillThere(); });
                     QObject::connect(reply, &HandOverReply::Withdrawn, reply,
                                      [&session, id] { session.Withdraw(id); });
                   });
  oneWindow.Serve(&program.window);
  // Asked to end (logout, kill), the window closes and saves its list. Qt
  // would not end the program when the window closes with a box open (a
  // question it closes then), so the window's close ends it.
  CloseOnSignal(&program.window);
  // (quit() would ask the windows to close first, the closed one again.)
  QObject::connect(
      &program.window, &Form1::Closed, &app, [] { QCoreApplication::exit(0); },
      Qt::QueuedConnection);
  program.window.show();
  for (const QByteArray& path : paths) session.RequestFromOutside(path.toStdString(), {});
  return app.exec();
}
