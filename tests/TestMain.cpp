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

  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  TempTree::RemoveAll(TempTree::SessionRoot());
  return result;
}
