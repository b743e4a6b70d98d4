// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>

#include "cleaning/FolderTree.h"
#include "platform/files/PosixFileSystem.h"
#include "platform/messages/MessageText.h"
#include "support/Fakes.h"
#include "support/TempTree.h"

namespace {

// The real file system, noting each folder the walk asks for its subfolders.
class ListingFileSystem : public PosixFileSystem {
 public:
  // The request is noted before it is passed on, so a folder counts as asked even when reading it
  // fails.
  std::optional<std::vector<std::string>> ListSubfolders(const std::string& folder) const override {
    asked.push_back(folder);
    return PosixFileSystem::ListSubfolders(folder);
  }
  // Mutable because the override is const. Nothing clears it, so a test that compares Asked()
  // walks just once.
  mutable std::vector<std::string> asked;
};

class FolderTreeTest : public ::testing::Test {
 protected:
  std::vector<std::string> Result() const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < walk.folders.ListCount(); ++i) out.push_back(walk.folders.List(i));
    return out;
  }
  // The folders the walk read for subfolders, sorted: each of them once.
  std::vector<std::string> Asked() const {
    // Sorted because the order of reading is not under test. Duplicates stay in, so a folder read
    // twice makes the comparison fail.
    std::vector<std::string> asked = fs.asked;
    std::sort(asked.begin(), asked.end());
    return asked;
  }

  TempTree tree;
  ListingFileSystem fs;
  ScriptedMessageBox boxes;
  // Declared after fs and boxes, which it is built from: members are initialised in the order of
  // their declaration.
  FolderTree walk{fs, boxes};
};

TEST_F(FolderTreeTest, collects_every_level_sorted_without_regard_to_case) {
  tree.Folder("w/b/c");
  tree.Folder("w/A");
  tree.File("w/b/file.bak");
  walk.Collect(tree.Path("w"));
  // The file in w/b is no entry of its own, and w/b/c follows its parent directly.
  EXPECT_EQ(Result(), (std::vector<std::string>{tree.Path("w"), tree.Path("w/A"), tree.Path("w/b"),
                                                tree.Path("w/b/c")}));
  EXPECT_EQ(Asked(), (std::vector<std::string>{tree.Path("w"), tree.Path("w/A"), tree.Path("w/b"),
                                               tree.Path("w/b/c")}));
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(FolderTreeTest, three_levels_are_expanded_three_times_and_each_folder_is_there_once) {
  tree.Folder("w/a/b/c");
  tree.Folder("w/a/x");
  tree.Folder("w/z");
  walk.Collect(tree.Path("w"));
  // Everything below a folder comes before its next sibling: a/b/c stands ahead of a/x, and z
  // comes last.
  EXPECT_EQ(Result(),
            (std::vector<std::string>{tree.Path("w"), tree.Path("w/a"), tree.Path("w/a/b"),
                                      tree.Path("w/a/b/c"), tree.Path("w/a/x"), tree.Path("w/z")}));
  // The same six paths as in the result: folders without subfolders are read too, since only
  // reading them tells that they have none.
  EXPECT_EQ(Asked(),
            (std::vector<std::string>{tree.Path("w"), tree.Path("w/a"), tree.Path("w/a/b"),
                                      tree.Path("w/a/b/c"), tree.Path("w/a/x"), tree.Path("w/z")}));
}

TEST_F(FolderTreeTest, a_folder_without_subfolders_is_the_only_entry) {
  tree.Folder("w");
  tree.File("w/a.bak");
  walk.Collect(tree.Path("w"));
  EXPECT_EQ(Result(), std::vector<std::string>{tree.Path("w")});
  EXPECT_EQ(Asked(), std::vector<std::string>{tree.Path("w")});  // the dummy entry is never read
}

TEST_F(FolderTreeTest, a_dropped_file_stands_for_its_folder_but_enters_as_itself) {
  tree.File("w/x.bak");
  tree.Folder("w/sub/deeper");
  walk.Collect(tree.Path("w/x.bak"));
  // The subfolders of w are collected, but w itself is not in the list. The path of the file is
  // there instead, last in this case.
  EXPECT_EQ(Result(), (std::vector<std::string>{tree.Path("w/sub"), tree.Path("w/sub/deeper"),
                                                tree.Path("w/x.bak")}));
}

TEST_F(FolderTreeTest, a_path_not_found_shows_the_message_and_leaves_the_list_empty) {
  tree.Folder("w/.hidden");
  tree.Folder("w/kept");
  // The second path exists on disk. It is hidden, and a hidden folder given as the start is
  // answered like a missing one.
  for (const std::string& missing : {tree.Path("gone"), tree.Path("w/.hidden")}) {
    // Emptied in each round, so that the comparison at the end proves exactly one message for this
    // path.
    boxes.shown.clear();
    walk.Collect(tree.Path("w"));  // a full result first: the failing walk must clear it
    ASSERT_FALSE(Result().empty());
    walk.Collect(missing);
    EXPECT_TRUE(Result().empty()) << missing;
    EXPECT_EQ(boxes.shown, (std::vector<ScriptedMessageBox::Shown>{
                               {InWindow(MessageId::kPathNotFound), MsgIcon::kNone}}));
  }
}

TEST_F(FolderTreeTest, a_second_walk_holds_nothing_of_the_first) {
  tree.Folder("one/a");
  tree.Folder("two/b");
  walk.Collect(tree.Path("one"));
  walk.Collect(tree.Path("two"));
  EXPECT_EQ(Result(), (std::vector<std::string>{tree.Path("two"), tree.Path("two/b")}));
}

TEST_F(FolderTreeTest, links_and_hidden_folders_are_not_entered) {
  tree.Folder("outside/deep");
  tree.Folder("w/real");
  tree.Folder("w/.git/objects");
  tree.Link("w/to-outside", tree.Path("outside"));
  // This link points back to the top. A walk that followed it would find w below itself again and
  // again.
  tree.Link("w/real/loop", tree.Path("w"));
  walk.Collect(tree.Path("w"));
  EXPECT_EQ(Result(), (std::vector<std::string>{tree.Path("w"), tree.Path("w/real")}));
}

TEST_F(FolderTreeTest, a_dropped_link_to_a_folder_is_walked_as_that_folder) {
  tree.Folder("target/sub");
  tree.Link("link", tree.Path("target"));
  walk.Collect(tree.Path("link"));
  // The entries keep the path through the link, as it was dropped. Only the starting path may be a
  // link; those met on the way down are left out, as the test before this one shows.
  EXPECT_EQ(Result(), (std::vector<std::string>{tree.Path("link"), tree.Path("link/sub")}));
}

TEST_F(FolderTreeTest, a_trailing_separator_is_kept_on_the_dropped_path_only) {
  tree.Folder("w/a");
  walk.Collect(tree.Path("w") + "/");
  // The separator is not doubled when a subfolder is joined on: the second entry is w/a, not w//a.
  EXPECT_EQ(Result(), (std::vector<std::string>{tree.Path("w") + "/", tree.Path("w/a")}));
}

TEST_F(FolderTreeTest, a_walk_told_to_stop_ends_with_the_folders_found_so_far) {
  // Nine folders with w and the parents between: w, a, a1, a2, b, b1, c, c1 and c2.
  for (const char* folder : {"w/a/a1", "w/a/a2", "w/b/b1", "w/c/c1/c2"}) tree.Folder(folder);
  int asked = 0;
  // Answers true twice and false the third time. A count of exactly 3 afterwards shows that the
  // walk asked that far and not once more.
  walk.whileWalking = [&] { return ++asked < 3; };
  walk.Collect(tree.Path("w"));
  EXPECT_EQ(asked, 3) << "nothing more is asked once the walk was told to stop";
  const std::vector<std::string> found = Result();
  // The walk was cut short, yet the starting folder is among what it kept: a stop does not empty
  // the list as a path not found does.
  EXPECT_LT(found.size(), 9u);
  EXPECT_NE(std::find(found.begin(), found.end(), tree.Path("w")), found.end());

  // The same object walks again and now finds all nine, so an earlier stop does not carry over.
  walk.whileWalking = [] { return true; };
  walk.Collect(tree.Path("w"));
  EXPECT_EQ(Result().size(), 9u);
}

}  // namespace
