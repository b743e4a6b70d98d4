// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

#include "support/TempTree.h"

int main(int argc, char** argv) {
  // Headless, and with a home of our own: a run finds its trash folder from
  // these, so they are set before anything else runs.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  const std::string home = TempTree::SessionRoot() + "/home";
  TempTree::MakeDirs(home + "/.local/share");
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
  setenv("XDG_STATE_HOME", (home + "/.local/state").c_str(), 1);
  // And a runtime folder of our own, for the sockets of the window and of
  // the trash clients' session bus: outside the build tree, as a socket's
  // path must be short. The program would otherwise share one in /tmp with
  // every other test.
  char runtime[] = "/tmp/baksweep-test-XXXXXX";
  const bool ownRuntime = mkdtemp(runtime) != nullptr;
  if (ownRuntime) setenv("XDG_RUNTIME_DIR", runtime, 1);

  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  TempTree::RemoveAll(TempTree::SessionRoot());
  if (ownRuntime) TempTree::RemoveAll(runtime);
  return result;
}
