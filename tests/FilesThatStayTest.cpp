// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "cleaning/BatchRun.h"
#include "platform/messages/MessageText.h"
#include "support/LogicFixture.h"
#include "support/SwapCases.h"
#include "support/TempTree.h"
#include "support/Trash.h"
#include "support/WindowWords.h"

// What the window's run and the run without a window count as files left
// behind, on the same tree with the same changes made at the same point:
// a file listed that is still there after the run, for a reason of its own.
// A file that went by itself or became a folder did not stay; the files of
// a folder passed over are not counted as files, nor are files a stop kept
// from being tried.

namespace {

struct Expected {
  std::size_t stayed;
  std::size_t passedOver;
};

struct CountCase {
  const char* name;
  bool trashUsable;  // false: the home trash is a plain file, nothing goes
  bool stopAtFirstFolder;
  // Changes made once the dropped folder "w" has been listed.
  std::function<void(TempTree&)> atListingOfW;
  Expected expected;
};

const CountCase kCountCases[] = {
    {"without_a_trash_every_file_still_there_stayed",
     false,
     false,
     [](TempTree& t) {
       std::remove(t.Path("w/b.bak").c_str());  // went by itself
       std::remove(t.Path("w/c.bak").c_str());  // became a folder
       t.Folder("w/c.bak");
       Swap(t, "w/sub", t.Path("outside"));  // became a link
     },
     {2, 1}},
    {"with_a_trash_only_the_folder_passed_over_is_told",
     true,
     false,
     [](TempTree& t) {
       std::remove(t.Path("w/b.bak").c_str());
       Swap(t, "w/sub", t.Path("outside"));
     },
     {0, 1}},
    {"files_a_stop_kept_from_being_tried_did_not_stay", false, true, [](TempTree&) {}, {0, 0}},
};

class FilesThatStayTest : public LogicFixture, public ::testing::WithParamInterface<int> {
 protected:
  const CountCase& Case() const { return kCountCases[GetParam()]; }

  void SetUp() override {
    LogicFixture::SetUp();
    SetList({{"bak", true}});
    if (!Case().trashUsable) {
      const std::string trash = TrashFolder();
      hadTrash_ = std::rename(trash.c_str(), (trash + ".aside").c_str()) == 0;
      std::ofstream(trash) << "not a folder";
    }
  }
  void TearDown() override {
    if (!Case().trashUsable) {
      const std::string trash = TrashFolder();
      std::remove(trash.c_str());
      if (hadTrash_) std::rename((trash + ".aside").c_str(), trash.c_str());
    }
    LogicFixture::TearDown();
  }

  void MakeTree() {
    TempTree::RemoveAll(tree.Path("w"));
    TempTree::RemoveAll(tree.Path("outside"));
    TempTree::RemoveAll(tree.Path("moved-w_sub"));
    tree.File("outside/x.bak");
    for (const char* name : {"w/a.bak", "w/b.bak", "w/c.bak", "w/sub/s.bak", "w/z/y.bak"})
      tree.File(name);
  }

  TempTree tree;

 private:
  bool hadTrash_ = false;
};

TEST_P(FilesThatStayTest, the_window_and_the_command_line_count_alike) {
  const CountCase& cc = Case();

  MakeTree();
  ChooseMode(/*trash=*/true);
  bool changed = false;
  pump.onPump = [&](int) {
    if (changed || Caption(form) != QStringLiteral("w")) return;
    changed = true;
    cc.atListingOfW(tree);
    if (cc.stopAtFirstFolder) c().Command1->click();
  };
  ASSERT_TRUE(Drop({tree.Path("w")}));
  pump.onPump = nullptr;
  std::vector<QString> told;
  for (const auto& box : boxes.shown)
    if (box.text != InWindow(MessageId::kCancelled)) told.push_back(box.text);
  std::vector<QString> expectedTold;
  if (cc.expected.stayed != 0)
    expectedTold.push_back(
        FilesStayedBox(cc.expected.stayed, MessageId::kReasonNoTrash, tree.Path("w"), 1));  // w/z
  if (cc.expected.passedOver != 0)
    expectedTold.push_back(
        InWindow(Message(MessageId::kFoldersPassedOver).With(cc.expected.passedOver)));
  EXPECT_EQ(told, expectedTold) << "the window";
  const bool aStayedInWindow = tree.Exists("w/a.bak");

  MakeTree();
  std::atomic<bool> stop{false};
  BatchOptions options;
  options.threads = 1;  // each change lands where it lands in the window
  options.stop = &stop;
  ScriptedMessageBox batchBoxes;
  BatchRun run(fs, batchBoxes, "*.bak", options);
  run.onFolderListed = [&](const std::string& folder) {
    if (folder != tree.Path("w")) return;
    cc.atListingOfW(tree);
    if (cc.stopAtFirstFolder) stop = true;
  };
  run.Clean(tree.Path("w"));
  EXPECT_EQ(run.Summary().stayed, cc.expected.stayed) << "the command line";
  EXPECT_EQ(run.Left().Count(), cc.expected.stayed);
  EXPECT_EQ(run.Summary().passedOver, cc.expected.passedOver);
  EXPECT_EQ(run.Summary().stopped, cc.stopAtFirstFolder);
  EXPECT_EQ(tree.Exists("w/a.bak"), aStayedInWindow);
  EXPECT_TRUE(tree.Exists("moved-w_sub/s.bak") || !tree.Exists("moved-w_sub"));
  EXPECT_TRUE(tree.Exists("outside/x.bak"));
}

INSTANTIATE_TEST_SUITE_P(Counts, FilesThatStayTest,
                         ::testing::Range(0, static_cast<int>(std::size(kCountCases))),
                         [](const auto& info) {
                           return std::string(kCountCases[info.param].name);
                         });

}  // namespace
