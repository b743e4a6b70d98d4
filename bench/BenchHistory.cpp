// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

// The history of a run of many files, as a user opens it:
//   bench_history COUNT PROGRAM
// writes the record of a trash run of COUNT files (a thousand a folder) with
// the program's own recorder, shows the program's real window, opens the
// history with Ctrl+H and reports the time until every file is listed and
// the window idle again, the longest time in between that the window
// handled no event, and the peak memory before and after; before the
// window, it runs PROGRAM --history ID on the same record and reports its
// time and its peak memory. The record goes where XDG_STATE_HOME says (run.sh gives it
// a home of its own), the trash it names under XDG_DATA_HOME.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/ApplicationIdentity.h"
#include "app/ProgramWindow.h"
#include "app/QtTranslations.h"
#include "app/history/RunFilesModel.h"
#include "bench/IdleProbe.h"
#include "bench/PeakMemory.h"
#include "cleaning/record/RecordFolder.h"
#include "cleaning/record/RunRecorder.h"
#include "platform/interfaces/Trash.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::size_t kFilesPerFolder = 1000;

long long Ns(Clock::duration d) {
  return static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(d).count());
}

// The record of a trash run of `count` files; its id. The trash it names
// is there and empty, so every file is looked up in it and at its old path.
std::string WriteRecord(std::size_t count) {
  const std::string trash = std::string(std::getenv("XDG_DATA_HOME")) + "/Trash";
  mkdir(trash.c_str(), 0700);
  mkdir((trash + "/files").c_str(), 0700);
  const std::string start = std::string(std::getenv("HOME")) + "/tree";
  RunRecorder recorder(
      RecordedRun{{}, RecordTime(), RunVia::kWindow, start, false, true, {"*.bak", "*.xlk"}});
  std::size_t folders = 0;
  for (std::size_t written = 0; written < count; ++folders) {
    const std::string below = "folder" + std::to_string(folders);
    FolderLines lines(recorder, RecordedFolder{start + "/" + below, start, below,
                                               FileIdentity{1, 100000000 + folders, 0, getuid()}});
    for (std::size_t i = 0; i < kFilesPerFolder && written < count; ++i, ++written) {
      TrashOutcome moved;
      moved.file.trashFolder = trash;
      moved.file.trashName = "document" + std::to_string(written) + ".bak";
      moved.identity = FileIdentity{1, written + 1, 1700000000000000000LL, getuid()};
      lines.Removed("document" + std::to_string(i) + ".bak", &moved);
    }
  }
  recorder.End(RecordedEnd{RecordTime(), RunEnd::kDone, 0, count, 0, folders});
  return recorder.Id();
}

// PROGRAM --history ID, its output thrown away: its time and peak memory.
void TimeCommandLine(const std::string& program, const std::string& id) {
  PrintPeakMemory();  // this process, a bound on what the child's peak includes of it
  const Clock::time_point started = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    if (!freopen("/dev/null", "w", stdout)) _exit(126);
    execl(program.c_str(), program.c_str(), "--history", id.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  struct rusage usage {};
  if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s --history %s failed\n", program.c_str(), id.c_str());
    std::exit(7);
  }
  std::printf("cli_elapsed_ns %lld\n", Ns(Clock::now() - started));
  std::printf("cli_maxrss_kb %ld\n", usage.ru_maxrss);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3 || std::atol(argv[1]) <= 0) {
    std::fprintf(stderr, "usage: %s COUNT PROGRAM\n", argv[0]);
    return 2;
  }
  const auto count = static_cast<std::size_t>(std::atol(argv[1]));
  const std::string program = argv[2];

  const std::string id = WriteRecord(count);
  if (id.empty()) {
    std::fprintf(stderr, "the record could not be written\n");
    return 3;
  }
  struct stat record {};
  stat((RecordFolderPath() + "/" + RecordFileName(id)).c_str(), &record);
  std::printf("record_bytes %lld\n", static_cast<long long>(record.st_size));
  // Before the window: a child's peak counts what it shared with this
  // process until its exec, which is least now.
  TimeCommandLine(program, id);

  QApplication app(argc, argv);
  SetApplicationIdentity();
  InstallQtTranslations();
  ProgramWindow shownProgram;
  Form1& window = shownProgram.window;
  PaintWatch paints;
  window.installEventFilter(&paints);
  window.show();

  // A timer due every millisecond fires at each turn of the event loop: the
  // longest time between two firings is the longest the window stood still.
  Clock::time_point opened, lastHandled;
  Clock::duration longestGap{};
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

  RunFilesModel* files = nullptr;
  bool listed = false;
  IdleProbe afterListed([&] { return listed; },
                        [&] {
                          noteHandled();
                          gapProbe.stop();
                          std::printf("rows %d\n", files->rowCount());
                          std::printf("elapsed_ns %lld\n", Ns(Clock::now() - opened));
                          std::printf("max_gap_ns %lld\n", Ns(longestGap));
                          // Where it ended, from the Ctrl+H: near 0 is the opening.
                          std::printf("max_gap_ended_after_ns %lld\n",
                                      Ns(longestGapEnded - opened));
                          PrintPeakMemory();
                          QApplication::quit();
                        });
  IdleProbe shown(
      [&] { return paints.painted && window.windowHandle() && window.windowHandle()->isExposed(); },
      [&] {
        PrintPeakMemory();  // before: the window alone
        opened = lastHandled = Clock::now();
        gapProbe.start(1);
        QTest::keyClick(&window, Qt::Key_H, Qt::ControlModifier);
        QWidget* history = window.findChild<QWidget*>(QStringLiteral("History1"));
        auto* view =
            history ? history->findChild<QAbstractItemView*>(QStringLiteral("RunFiles")) : nullptr;
        files = view ? qobject_cast<RunFilesModel*>(view->model()) : nullptr;
        if (!files) {
          std::fprintf(stderr, "Ctrl+H opened no history\n");
          std::_Exit(4);
        }
        QObject::connect(files, &RunFilesModel::Finished, [&] {
          listed = true;
          afterListed.Arm();
        });
      });
  shown.Arm();
  return app.exec();
}
