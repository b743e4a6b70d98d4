// The anchor of the start-up figure: an empty Qt window, shown, painted and
// idle, then it reports "idle" and quits, as bench_window startup does.
#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <cstdio>

#include "bench/IdleProbe.h"
#include "bench/PeakMemory.h"

namespace {}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(280, 218);  // the size of the program's window
  PaintWatch paints;
  window.installEventFilter(&paints);
  window.show();
  IdleProbe shown(
      [&] { return paints.painted && window.windowHandle() && window.windowHandle()->isExposed(); },
      [] {
        std::printf("idle\n");
        PrintPeakMemory();
        std::fflush(stdout);
        QApplication::quit();
      });
  shown.Arm();
  return app.exec();
}
