// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/messages/MessageText.h"
#include "support/LogicFixture.h"
#include "support/TempTree.h"
#include "support/Trash.h"
#include "support/TreeSnapshot.h"
#include "support/WindowWords.h"

// Faults met by a run: folders that vanish during the walk or during the
// run, a trash that cannot take anything. The run goes on, nothing crashes,
// and the window comes back unlocked. Faults that need permission bits are
// in UnprivilegedFaultTest, run as an ordinary user.

namespace {

using Names = std::vector<std::string>;

// A file system on which another program removes a folder of the tree right
// after a listing has named it, while the walk goes on.
class VanishingFileSystem : public TestFileSystem {
 public:
  std::optional<std::vector<std::string>> ListSubfolders(const std::string& folder) const override {
    auto names = TestFileSystem::ListSubfolders(folder);
    if (folder == afterListing) TempTree::RemoveAll(vanishing);
    return names;
  }
  std::string afterListing;
  std::string vanishing;
};

class FaultTest : public LogicFixture {
 protected:
  void SetUp() override {
    LogicFixture::SetUp();
    // The same window, on a file system that can vanish folders.
    vanishingFs.programFolder = fs.programFolder;
    Start(vanishingFs);
    SetList({{"bak", true}});
  }

  VanishingFileSystem vanishingFs;
  TempTree tree;
};

TEST_F(FaultTest, a_folder_that_vanishes_during_the_walk_is_passed_over) {
  struct Case {
    const char* afterListing;  // the folder whose listing names the vanishing one
    const char* vanishing;
    Names left;  // what is left of the tree afterwards
  };
  const Case cases[] = {
      // Found on the first level, gone before the second is listed: its
      // entry cleans the folder that held it, once more.
      {"w", "w/b", {"beside.bak", "w/"}},
      {"w/b", "w/b/c", {"beside.bak", "w/", "w/b/"}},
      // The dropped folder itself: every entry falls back to a folder that
      // is gone, or to the one above the dropped folder, which is outside.
      {"w", "w", {"beside.bak"}},
  };
  for (const bool trash : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.vanishing) + (trash ? ", trash" : ", delete"));
      tree.File("beside.bak");
      tree.File("w/a.bak");
      tree.File("w/b/x.bak");
      tree.File("w/b/c/y.bak");
      tree.File("w/b/c/d/z.bak");
      vanishingFs.afterListing = tree.Path(c.afterListing);
      vanishingFs.vanishing = tree.Path(c.vanishing);
      ChooseMode(trash);

      ASSERT_TRUE(Drop({tree.Path("w")}));

      EXPECT_EQ(tree.Listing(), c.left);
      EXPECT_TRUE(boxes.shown.empty());
      ExpectIdle();
      TempTree::RemoveAll(tree.Path("w"));
    }
  }
}

TEST_F(FaultTest, a_folder_that_vanishes_during_the_run_is_passed_over) {
  struct Case {
    const char* name;
    bool folderOnly;
    const char* atCaption;  // the folder being cleaned when it happens
    const char* vanishing;
    Names left;
  };
  const Case cases[] = {
      // After its listing, before its files go: nothing of it is left to
      // remove, and the next folder is cleaned as ever.
      {"the folder being cleaned", false, "b", "w/b", {"beside.bak", "w/", "w/c/", "w/c/keep.txt"}},
      {"the folder cleaned alone", true, "w", "w", {"beside.bak"}},
      {"the whole dropped tree", false, "w", "w", {"beside.bak"}},
      {"a folder still to come", false, "w", "w/c", {"beside.bak", "w/", "w/b/"}},
  };
  for (const bool trash : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (trash ? ", trash" : ", delete"));
      tree.File("beside.bak");
      tree.File("w/a.bak");
      tree.File("w/b/x.bak");
      tree.File("w/c/y.bak");
      tree.File("w/c/keep.txt");
      ChooseMode(trash, c.folderOnly);
      pump.onPump = [&](int) {
        if (Caption(form).toStdString() == c.atCaption) TempTree::RemoveAll(tree.Path(c.vanishing));
      };

      ASSERT_TRUE(Drop({tree.Path("w")}));

      EXPECT_EQ(tree.Listing(), c.left);
      EXPECT_TRUE(boxes.shown.empty());
      ExpectIdle();
      pump.onPump = nullptr;
      TempTree::RemoveAll(tree.Path("w"));
    }
  }
}

TEST_F(FaultTest, a_file_no_trash_can_take_stays_and_is_never_deleted_for_good) {
  // The trash folder is a plain file here: nothing can be moved into it.
  const std::string trash = TrashFolder();
  const std::string aside = trash + ".aside";
  const bool hadTrash = std::rename(trash.c_str(), aside.c_str()) == 0;
  std::ofstream(trash) << "not a folder";
  tree.File("w/a.bak", "content");
  tree.File("w/sub/b.bak", "content");
  const auto before = TreeSnapshot(tree.Path("w"));
  ChooseMode(/*trash=*/true);

  ASSERT_TRUE(Drop({tree.Path("w")}));

  EXPECT_EQ(TreeSnapshot(tree.Path("w")), before);
  // Both stayed, and the run says so once, with the first one's folder and
  // how many more.
  const QString told = FilesStayedBox(2, MessageId::kReasonNoTrash, tree.Path("w"), 1);
  EXPECT_EQ(boxes.shown, (std::vector<ScriptedMessageBox::Shown>{{told, MsgIcon::kExclamation}}));
  ExpectIdle();
  std::remove(trash.c_str());
  if (hadTrash) std::rename(aside.c_str(), trash.c_str());
}

}  // namespace
