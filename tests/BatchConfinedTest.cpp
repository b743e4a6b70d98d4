// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>

#include "cleaning/BatchRun.h"
#include "platform/files/PosixFileSystem.h"
#include "support/Fakes.h"
#include "support/SwapCases.h"
#include "support/TempTree.h"
#include "support/TreeSnapshot.h"

// The run without a window against the same hostile changes as the
// window's run: nothing outside the given folder changes, whatever is
// swapped for a link while the run works. One worker, so that each change
// lands at the same point of the run as in the window.

namespace {

class BatchConfinedTest : public ::testing::TestWithParam<std::tuple<Mode, int>> {
 protected:
  const SwapCase& Case() const { return kSwapCases[std::get<1>(GetParam())]; }
  bool Trash() const { return std::get<0>(GetParam()) == Mode::Trash; }

  TempTree tree;
  PosixFileSystem fs;
  ScriptedMessageBox boxes;
};

TEST_P(BatchConfinedTest, nothing_outside_the_given_folder_changes) {
  const SwapCase& sc = Case();
  for (const char* name : {"x.bak", "y.bak", "a.bak", "b/x.bak", "q/x.bak", "p/q/x.bak"})
    tree.File(std::string("outside/") + name, "outside");
  sc.setUp(tree);
  const auto outsideBefore = TreeSnapshot(tree.Path("outside"));

  BatchOptions options;
  options.folderOnly = sc.folderOnly;
  options.forGood = !Trash();
  options.threads = 1;
  BatchRun run(fs, boxes, "*.bak", options);
  int listings = 0;
  run.onFolderListed = [&](const std::string& folder) {
    ++listings;
    sc.atPump(tree, folder.substr(folder.rfind('/') + 1));
  };
  run.Clean(tree.Path("w"));

  EXPECT_GT(listings, 0);
  EXPECT_EQ(TreeSnapshot(tree.Path("outside")), outsideBefore);
  for (const char* gone : sc.gone) EXPECT_FALSE(tree.Exists(gone)) << gone;
  for (const char* kept : sc.kept) EXPECT_TRUE(tree.Exists(kept)) << kept;
  EXPECT_FALSE(run.Summary().pathNotFound);
  EXPECT_EQ(run.Summary().passedOver, static_cast<std::size_t>(sc.passedOver));
  EXPECT_EQ(run.Left().PassedOverCount(), static_cast<std::size_t>(sc.passedOver));
  EXPECT_FALSE(run.Summary().stopped);
}

INSTANTIATE_TEST_SUITE_P(
    Swaps, BatchConfinedTest,
    ::testing::Combine(::testing::Values(Mode::DeleteForGood, Mode::Trash),
                       ::testing::Range(0, static_cast<int>(std::size(kSwapCases)))),
    [](const auto& info) {
      return std::string(kSwapCases[std::get<1>(info.param)].name) +
             (std::get<0>(info.param) == Mode::Trash ? "_trash" : "_delete");
    });

}  // namespace
