// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's real window with its real services, as main() builds it,
// driven for the benchmark:
//   bench_window startup           reports "idle" once the window is shown,
//                                  painted and idle, then quits;
//   bench_window run DIR delete|trash
//                                  once idle, drops DIR on File1 as a file
//                                  manager would and reports the time from
//                                  the drop until the window is idle again,
//                                  and the longest time in between that the
//                                  window handled no event;
//   bench_window run DIR undo      the same trash run, then its undo, as
//                                  Ctrl+Z starts it: reports the run's time
//                                  and then the undo's, from its start until
//                                  the window is idle again.
#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ApplicationIdentity.h"
#include "app/Form1.h"
#include "app/OneWindowPerList.h"
#include "app/ProgramWindow.h"
#include "app/QtTranslations.h"
#include "bench/IdleProbe.h"
#include "bench/PeakMemory.h"
#include "cleaning/CleaningRun.h"
#include "cleaning/TrashRunUndo.h"
#include "extensions/ExtensionList.h"
#include "extensions/ExtensionListFile.h"
#include "platform/widgets/FileListBox.h"

namespace {

using Clock = std::chrono::steady_clock;

// Watches the cancel button: shown when a run locks the window, hidden when
// it unlocks it.
class RunWatch : public QObject {
 public:
  explicit RunWatch(std::function<void()> onUnlocked) : onUnlocked_(std::move(onUnlocked)) {}
  bool shown = false, hidden = false;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Show) shown = true;
    if (e->type() == QEvent::Hide && shown && !hidden) {
      hidden = true;
      onUnlocked_();
    }
    return false;
  }

 private:
  std::function<void()> onUnlocked_;
};

void Drop(QWidget* target, const std::string& path) {
  auto data = std::make_unique<QMimeData>();
  data->setData(QStringLiteral("text/uri-list"),
                QUrl::fromLocalFile(QString::fromStdString(path)).toEncoded() + "\r\n");
  const QPointF at(5, 5);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &enter);
  QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &drop);
  if (!drop.isAccepted()) {
    std::fprintf(stderr, "the drop was refused\n");
    std::_Exit(3);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (!(mode == "startup" ||
        (mode == "run" && argc == 4 &&
         (std::strcmp(argv[3], "delete") == 0 || std::strcmp(argv[3], "trash") == 0 ||
          std::strcmp(argv[3], "undo") == 0)))) {
    std::fprintf(stderr, "usage: %s startup | run FOLDER delete|trash|undo\n", argv[0]);
    return 2;
  }

  // As main() starts the program, the check for a window that has the list
  // open already included.
  QApplication app(argc, argv);
  SetApplicationIdentity();
  InstallQtTranslations();
  OneWindowPerList oneWindow(ListFilePathFor(PosixFileSystem()));
  if (oneWindow.HandedOver()) {
    std::fprintf(stderr, "another window has the list open\n");
    return 6;
  }
  ProgramWindow program;
  oneWindow.Serve(&program.window);
  Form1& window = program.window;
  PaintWatch paints;
  window.installEventFilter(&paints);
  window.show();

  // A message box would wait for a click that never comes.
  QTimer watchdog;
  QObject::connect(&watchdog, &QTimer::timeout, [] {
    if (QApplication::activeModalWidget()) {
      std::fprintf(stderr, "a message box was shown\n");
      std::_Exit(4);
    }
  });
  watchdog.start(500);

  const MainWindowControls& c = window.Controls();
  const bool undo = mode == "run" && std::strcmp(argv[3], "undo") == 0;
  Clock::time_point dropped;
  // A timer due every millisecond fires at each pump of the run: the
  // longest time between two firings is the longest the window stood still.
  Clock::time_point lastHandled;
  Clock::duration longestGap{};
  // Where the longest gap ended, on the clock perf record --clockid
  // monotonic stamps its samples with, to find what the window was doing.
  Clock::time_point longestGapEnded;
  QTimer gapProbe;
  gapProbe.setTimerType(Qt::PreciseTimer);
  const auto noteHandled = [&] {
    const Clock::time_point now = Clock::now();
    if (now - lastHandled > longestGap) {
      longestGap = now - lastHandled;
      longestGapEnded = now;
    }
    lastHandled = now;
  };
  QObject::connect(&gapProbe, &QTimer::timeout, noteHandled);
  Clock::time_point undoStarted;
  IdleProbe afterUndo(
      [&] { return !program.session.Undo().Running() && !c.File1->DisplayPending(); },
      [&] {
        const auto ns =
            std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - undoStarted)
                .count();
        std::printf("undo_ns %lld\n", static_cast<long long>(ns));
        std::fflush(stdout);
        QApplication::quit();
      });
  // Armed when the run unlocks the window: the probe then comes after the
  // repaint requests of the run's last steps.
  std::unique_ptr<IdleProbe> afterRun;
  RunWatch run([&] {
    noteHandled();
    gapProbe.stop();
    afterRun->Arm();
  });
  afterRun = std::make_unique<IdleProbe>(
      [&] { return run.hidden && !program.session.Run().Running() && !c.File1->DisplayPending(); },
      [&] {
        const auto ns =
            std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - dropped).count();
        std::printf("elapsed_ns %lld\n", static_cast<long long>(ns));
        std::printf("max_gap_ns %lld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(longestGap).count()));
        std::printf("max_gap_ended_at_ns %lld\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                               longestGapEnded.time_since_epoch())
                                               .count()));
        PrintPeakMemory();
        std::fflush(stdout);
        if (!undo) {
          QApplication::quit();
          return;
        }
        // As Ctrl+Z starts it: from the event loop.
        QMetaObject::invokeMethod(
            &window,
            [&] {
              undoStarted = Clock::now();
              program.session.Undo().Undo();
              afterUndo.Arm();
            },
            Qt::QueuedConnection);
      });
  IdleProbe shown(
      [&] {
        return paints.painted && window.windowHandle() && window.windowHandle()->isExposed() &&
               !c.File1->DisplayPending();
      },
      [&] {
        if (mode == "startup") {
          std::printf("idle\n");
          PrintPeakMemory();
          std::fflush(stdout);
          QApplication::quit();
          return;
        }
        // The checked extensions must be the two defaults, or the run would
        // remove other files than the benchmark expects.
        const std::vector<ExtensionList::Entry> defaults = {{QStringLiteral("bak"), true},
                                                            {QStringLiteral("xlk"), true}};
        if (program.session.Extensions().Entries() != defaults) {
          std::fprintf(stderr, "the extension list is not bak and xlk, both checked\n");
          std::_Exit(5);
        }
        c.Option1[1]->setChecked(true);
        c.Check1->setChecked(std::strcmp(argv[3], "delete") != 0);
        c.Command1->installEventFilter(&run);
        dropped = lastHandled = Clock::now();
        gapProbe.start(1);
        Drop(c.File1->viewport(), argv[2]);
      });
  shown.Arm();
  return app.exec();
}
