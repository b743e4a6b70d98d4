// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "cleaning/TrashRunUndo.h"
#include "support/FormFixture.h"
#include "support/MountsLock.h"
#include "support/OtherUser.h"
#include "support/RemoveTree.h"
#include "support/ScratchMount.h"
#include "support/Trash.h"
#include "support/TreeSnapshot.h"

// The undo of the last trash run, through the real main window and the real
// trash of the test's own home; what the trash holds afterwards is read
// from its folders and by trash-cli, as a user's trash tool reads it.

namespace {

using Shown = ScriptedMessageBox::Shown;
using Names = std::vector<std::string>;
using Contents = std::map<std::string, std::string>;

// Every file below `root` with its content, by its path below it.
Contents FilesWithContent(const TempTree& tree, const std::string& below) {
  Contents files;
  for (const std::string& entry : tree.Listing()) {
    // Entries ending in a slash are folders. The keys keep the prefix they were chosen by: with
    // "w/" a file is held as "w/a.bak".
    if (entry.compare(0, below.size(), below) != 0 || entry.back() == '/') continue;
    // A file that cannot be read stays in the map under a marker, so a comparison shows it as
    // changed instead of missing it.
    files[entry] = FileBytes(tree.Path(entry)).value_or("<unreadable>");
  }
  return files;
}

// The names in one of the trash's folders (files/ or info/).
std::set<std::string> TrashEntries(const char* part) {
  std::set<std::string> names;
  // With the error code a trash folder that does not exist gives an empty set instead of an
  // exception, as when nothing has been trashed yet.
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(TrashFolder() + "/" + part, ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
    names.insert(it->path().filename().string());
  return names;
}

// The original paths below `root` trash-cli lists, one per entry. It looks
// into the trash at the top of every mount too, where other test programs
// (of another build) may have one mounted at the same time.
std::multiset<std::string> TrashListed(const std::string& root) {
  // Held until the function returns, so it covers the whole reading of the output and not just the
  // start of the command.
  const MountsLock still(MountsLock::Use::kListingEveryMount);
  // A multiset, because an older and a newer entry may name the same original path and both must
  // count.
  std::multiset<std::string> paths;
  FILE* out = popen("trash-list 2>/dev/null", "r");
  if (!out) return paths;
  char line[8192];
  while (fgets(line, sizeof line, out)) {
    // The date, a space, the time and a space take 10 + 1 + 8 + 1 = 20 characters, so the path
    // starts at index 20. The size is tested first because `compare` throws when its start lies
    // past the end. The slash after `root` keeps out a neighbour whose name merely begins the same
    // way.
    std::string text(line);
    if (!text.empty() && text.back() == '\n') text.pop_back();
    // "YYYY-MM-DD HH:MM:SS /the/path"
    if (text.size() > 20 && text.compare(20, root.size() + 1, root + "/") == 0)
      paths.insert(text.substr(20));
  }
  pclose(out);
  return paths;
}

class TrashRunUndoTest : public FormFixture {
 protected:
  void SetUp() override {
    FormFixture::SetUp();
    RemoveTree(TrashFolder());
    SetList({{"bak", true}, {"xlk", true}});
    c().Check1->setChecked(true);
  }
  void Undo() { session->Undo().Undo(); }
  std::string Line() const { return c().StatusBar1->Text().toStdString(); }

  TempTree tree;
};

TEST_F(TrashRunUndoTest, a_whole_tree_trash_run_comes_back_whole_and_older_entries_stay) {
  // The trash already holds files of the very same names, from an earlier
  // run over the same tree.
  tree.File("w/a.bak", "older a");
  tree.File("w/sub/b.xlk", "older b");
  ASSERT_TRUE(Drop({tree.Path("w")}));
  const std::set<std::string> olderRecords = TrashEntries("info");
  const std::multiset<std::string> olderListed = TrashListed(tree.Root());
  ASSERT_EQ(olderRecords.size(), 2u);
  ASSERT_EQ(olderListed.size(), 2u) << "trash-cli reads the trash";

  const Contents before = [&] {
    tree.File("w/a.bak", "a");
    tree.File("w/sub/b.xlk", "b");
    tree.File("w/sub/deep/c.bak", "c");
    tree.File("w/sub/deep/keep.txt", "keep");
    tree.File("w/caf\xe9.bak", "not UTF-8");
    tree.File("w/line\nbreak.bak", "newline");
    tree.Link("w/link.bak", "keep.txt");
    tree.File("w/keep.txt", "keep");
    return FilesWithContent(tree, "w/");
  }();
  const Names listingBefore = tree.Listing();
  ASSERT_TRUE(Drop({tree.Path("w")}));
  ASSERT_EQ(Line(), InWindow(Message(MessageId::kRunTrashed).With(3).With(6)).toStdString());
  ASSERT_TRUE(session->Undo().Offered());

  Undo();

  EXPECT_EQ(tree.Listing(), listingBefore);
  EXPECT_EQ(FilesWithContent(tree, "w/"), before);
  char target[64] = {};
  EXPECT_EQ(readlink(tree.Path("w/link.bak").c_str(), target, sizeof target - 1), 8);
  EXPECT_STREQ(target, "keep.txt") << "a link comes back as the link it was";
  // Exactly the run's own records are gone: the older ones stay, with
  // their files.
  EXPECT_EQ(TrashEntries("info"), olderRecords);
  EXPECT_EQ(TrashEntries("files").size(), 2u);
  EXPECT_EQ(TrashListed(tree.Root()), olderListed);
  EXPECT_EQ(Line(), InWindow(Message(MessageId::kUndoBack).With(6)).toStdString());
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_FALSE(session->Undo().Offered()) << "nothing is left to undo";
  ExpectIdle();
}

TEST_F(TrashRunUndoTest, a_taken_place_and_a_vanished_folder_stay_in_the_trash_and_are_counted) {
  tree.File("w/taken.bak", "mine");
  tree.File("w/back.bak", "back");
  tree.File("w/sub/back.bak", "back too");
  tree.File("w/gone/d.bak", "d");
  tree.File("w/gone/e.bak", "e");
  ASSERT_TRUE(Drop({tree.Path("w")}));
  ASSERT_EQ(TrashEntries("files").size(), 5u);

  tree.File("w/taken.bak", "someone else's");
  ASSERT_EQ(rmdir(tree.Path("w/gone").c_str()), 0);
  Undo();

  EXPECT_EQ(FileBytes(tree.Path("w/taken.bak")), "someone else's") << "nothing is replaced";
  EXPECT_EQ(FileBytes(tree.Path("w/back.bak")), "back");
  EXPECT_EQ(FileBytes(tree.Path("w/sub/back.bak")), "back too");
  EXPECT_FALSE(tree.Exists("w/gone")) << "a folder that went is not made again";
  EXPECT_EQ(TrashEntries("files"), (std::set<std::string>{"d.bak", "e.bak", "taken.bak"}));
  EXPECT_EQ(TrashEntries("info"),
            (std::set<std::string>{"d.bak.trashinfo", "e.bak.trashinfo", "taken.bak.trashinfo"}));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(
      boxes.shown[0],
      (Shown{InWindow(Message(MessageId::kUndoStayed).With(3).Then(MessageId::kUndoStayedWhere)),
             MsgIcon::kExclamation}));
  EXPECT_EQ(Line(), InWindow(Message(MessageId::kUndoBack).With(2)).toStdString());
  ExpectIdle();

  // What stayed can be tried again once its place is free.
  ASSERT_EQ(std::remove(tree.Path("w/taken.bak").c_str()), 0);
  boxes.shown.clear();
  Undo();
  EXPECT_EQ(FileBytes(tree.Path("w/taken.bak")), "mine");
  EXPECT_EQ(TrashEntries("files"), (std::set<std::string>{"d.bak", "e.bak"}));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].text.startsWith(InWindow(Message(MessageId::kUndoStayed).With(2))));
}

TEST_F(TrashRunUndoTest, a_trash_entry_that_is_no_longer_the_runs_own_stays_where_it_is) {
  tree.File("w/a.bak", "the run's");
  ASSERT_TRUE(Drop({tree.Path("w")}));
  // The trash was emptied, and another file took the same trash name.
  const std::string files = TrashFolder() + "/files/a.bak";
  const std::string info = TrashFolder() + "/info/a.bak.trashinfo";
  ASSERT_EQ(std::remove(files.c_str()), 0);
  const std::optional<std::string> record = FileBytes(info);
  ASSERT_TRUE(record);
  TempTree::MakeDirs(TrashFolder() + "/files");
  {
    FILE* other = fopen(files.c_str(), "w");
    ASSERT_NE(other, nullptr);
    fputs("another file", other);
    fclose(other);
  }

  Undo();

  EXPECT_FALSE(tree.Exists("w/a.bak"));
  EXPECT_EQ(FileBytes(files), "another file");
  EXPECT_EQ(FileBytes(info), record);
  // The run's own file is not in the trash: it is not said to be left there.
  EXPECT_EQ(boxes.shown, (std::vector<Shown>{{InWindow(Message(MessageId::kUndoGone).With(1)),
                                              MsgIcon::kExclamation}}));
  EXPECT_EQ(Line(), InWindow(MessageId::kNothingToUndo).toStdString());
  EXPECT_FALSE(session->Undo().Offered()) << "nor offered again";
}

TEST_F(TrashRunUndoTest, files_from_a_second_file_system_come_back_from_the_trash_at_its_top) {
  // Local to the test, so it is destroyed before the fixture's tree, which contains its mount
  // point.
  const ScratchMount disk(tree.Path("w/disk"), ScratchMount::Kind::Ext4);
  if (!disk.Mounted()) GTEST_SKIP() << "no second file system to test with: " << disk.Why();
  tree.File("w/home.bak", "on the home file system");
  tree.File("w/disk/sub/disk.bak", "on the second file system");
  ASSERT_TRUE(Drop({tree.Path("w")}));
  // A rename cannot cross file systems, so disk.bak went to a trash on its own disk, and this one
  // run has entries in two trashes.
  const std::string topTrash = disk.Path() + "/.Trash-" + std::to_string(geteuid());
  ASSERT_TRUE(FileBytes(topTrash + "/files/disk.bak"));

  Undo();

  EXPECT_EQ(FileBytes(tree.Path("w/home.bak")), "on the home file system");
  EXPECT_EQ(FileBytes(tree.Path("w/disk/sub/disk.bak")), "on the second file system");
  EXPECT_FALSE(FileBytes(topTrash + "/files/disk.bak"));
  EXPECT_FALSE(FileBytes(topTrash + "/info/disk.bak.trashinfo"));
  EXPECT_TRUE(TrashEntries("info").empty());
  EXPECT_TRUE(boxes.shown.empty());
}

struct SwapCase {
  const char* name;
  // Changes the tree after the run; the folder "outside" lies beside it.
  void (*swap)(const TempTree& tree);
  // Compared as a vector, so the names must stand in the order the test looks for them: top, x, y.
  Names back;  // the files that come back, below w/
};
// GoogleTest finds this by its name and prints the case's name in messages instead of the raw
// bytes of the struct.
void PrintTo(const SwapCase& sc, std::ostream* os) { *os << sc.name; }

class TrashRunUndoSwapTest : public TrashRunUndoTest,
                             public ::testing::WithParamInterface<SwapCase> {};

TEST_P(TrashRunUndoSwapTest, a_link_swapped_in_after_the_run_moves_nothing_outside_the_tree) {
  const SwapCase& sc = GetParam();
  tree.File("w/top.bak");
  tree.File("w/sub/x.bak");
  tree.File("w/sub/deeper/y.bak");
  tree.Folder("outside");
  tree.Folder("outside/deeper");
  ASSERT_TRUE(Drop({tree.Path("w")}));
  const auto outsideBefore = TreeSnapshot(tree.Path("outside"));

  sc.swap(tree);
  Undo();

  EXPECT_EQ(TreeSnapshot(tree.Path("outside")), outsideBefore) << "nothing lands outside";
  Names back;
  for (const char* file : {"w/top.bak", "w/sub/x.bak", "w/sub/deeper/y.bak"})
    if (tree.Exists(file)) back.push_back(file);
  EXPECT_EQ(back, sc.back);
  EXPECT_EQ(TrashEntries("files").size(), 3 - sc.back.size());
  EXPECT_EQ(boxes.shown.size(), sc.back.size() < 3 ? 1u : 0u) << "one message for what stayed";
  // When none came back the run's line stays, its undo still offered: no
  // line ever says that no file came back.
  EXPECT_EQ(Line(),
            sc.back.empty()
                ? InWindow(Message(MessageId::kRunTrashed).With(3).With(3)).toStdString()
                : InWindow(Message(MessageId::kUndoBack).With(sc.back.size())).toStdString());
  ExpectIdle();
}

const SwapCase kSwapCases[] = {
    {"a_folder_below_the_start_becomes_a_link_outside",
     [](const TempTree& t) {
       std::filesystem::rename(t.Path("w/sub"), t.Path("sub.old"));
       t.Link("w/sub", t.Path("outside"));
     },
     {"w/top.bak"}},
    {"a_folder_below_the_start_becomes_a_link_inside_the_tree",
     [](const TempTree& t) {
       std::filesystem::rename(t.Path("w/sub/deeper"), t.Path("w/elsewhere"));
       // Seen from w/sub the link leads to w/elsewhere, which is the original folder itself. y.bak
       // stays in the trash even so: a link on the way is not followed, wherever it leads.
       t.Link("w/sub/deeper", "../elsewhere");
     },
     {"w/top.bak", "w/sub/x.bak"}},
    {"a_folder_below_the_start_is_made_anew",
     [](const TempTree& t) {
       std::filesystem::rename(t.Path("w/sub"), t.Path("sub.old"));
       // Real folders with the same names, but not the ones the files came from, so the name alone
       // must not be enough.
       t.Folder("w/sub/deeper");
     },
     {"w/top.bak"}},
    {"the_start_folder_becomes_a_link_outside",
     [](const TempTree& t) {
       std::filesystem::rename(t.Path("w"), t.Path("w.old"));
       t.Link("w", t.Path("outside"));
     },
     {}},
    {"the_start_folder_is_made_anew",
     [](const TempTree& t) {
       std::filesystem::rename(t.Path("w"), t.Path("w.old"));
       // The start folder is held to the same rule, so even top.bak, which lay directly in it,
       // stays.
       t.Folder("w/sub/deeper");
     },
     {}},
};

INSTANTIATE_TEST_SUITE_P(Swaps, TrashRunUndoSwapTest, ::testing::ValuesIn(kSwapCases),
                         [](const ::testing::TestParamInfo<SwapCase>& info) {
                           // GoogleTest allows only letters, digits and underscores here, and each
                           // name once; a new case must keep to that.
                           return std::string(info.param.name);
                         });

// Another user owns evil/, and so may put a folder of theirs, open to
// everyone, in the place of mine/, root's own, between the run and its undo.
TEST_F(TrashRunUndoTest, a_folder_another_user_put_in_the_place_of_theirs_gets_none_of_the_files) {
  if (geteuid() != 0) GTEST_SKIP() << "playing a second user needs root";
  struct Case {
    const char* name;
    const char* swap;  // run by that user in evil/
  };
  const Case cases[] = {
      {"the folder renamed aside and a new one made", "mv mine mine.old && mkdir -m 0777 mine"},
      // Emptied by the run: its inode is free and may be given to the new one.
      {"the folder removed and a new one made", "rmdir mine && mkdir -m 0777 mine"},
  };
  ASSERT_TRUE(LetOtherUserIn(tree));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tree.File("w/top.bak", "comes back");
    tree.File("w/evil/mine/a.bak", "root's a");
    tree.File("w/evil/mine/b.bak", "root's b");
    ASSERT_EQ(chmod(tree.Path("w/evil/mine").c_str(), 0700), 0);
    ASSERT_EQ(chown(tree.Path("w/evil").c_str(), kOtherUser, kOtherUser), 0);
    ASSERT_TRUE(Drop({tree.Path("w")}));
    ASSERT_EQ(TrashEntries("files").size(), 3u);

    const ProgramResult swapped = AsOtherUser("cd '" + tree.Path("w/evil") + "' && " + c.swap);
    ASSERT_EQ(swapped.status, 0) << swapped.output;
    struct stat st;
    ASSERT_EQ(stat(tree.Path("w/evil/mine").c_str(), &st), 0);
    ASSERT_EQ(st.st_uid, kOtherUser) << "the attacker's folder";
    Undo();

    EXPECT_EQ(FileBytes(tree.Path("w/top.bak")), "comes back");
    EXPECT_EQ(TreeSnapshot(tree.Path("w/evil/mine")).size(), 1u)
        << "the attacker's folder is empty";
    EXPECT_EQ(TrashEntries("files"), (std::set<std::string>{"a.bak", "b.bak"}));
    EXPECT_EQ(TrashEntries("info"), (std::set<std::string>{"a.bak.trashinfo", "b.bak.trashinfo"}));
    EXPECT_EQ(
        boxes.shown,
        (std::vector<Shown>{
            {InWindow(Message(MessageId::kUndoStayed).With(2).Then(MessageId::kUndoStayedReplaced)),
             MsgIcon::kExclamation}}));
    boxes.shown.clear();
    TempTree::RemoveAll(tree.Path("w"));
    RemoveTree(TrashFolder());
  }
}

TEST_F(TrashRunUndoTest, only_the_last_run_is_offered_and_a_delete_for_good_offers_nothing) {
  tree.File("w/first.bak");
  ASSERT_TRUE(Drop({tree.Path("w")}));
  ASSERT_TRUE(session->Undo().Offered());

  // A later run that trashes nothing takes the offer away with it.
  c().Check1->setChecked(false);
  tree.File("w/second.bak");
  ASSERT_TRUE(Drop({tree.Path("w")}));
  EXPECT_EQ(Line(), InWindow(Message(MessageId::kRunDeleted).With(1).With(1)).toStdString());
  EXPECT_FALSE(session->Undo().Offered());
  Undo();
  EXPECT_FALSE(tree.Exists("w/first.bak"));
  EXPECT_EQ(TrashEntries("files"), (std::set<std::string>{"first.bak"}));
  EXPECT_EQ(Line(), InWindow(Message(MessageId::kRunDeleted).With(1).With(1)).toStdString())
      << "the bar is untouched";
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(TrashRunUndoTest, the_window_is_locked_during_the_undo_and_its_cancel_button_stops_it) {
  for (const char* file : {"w/a.bak", "w/b/b.bak", "w/c/c.bak"}) tree.File(file);
  ASSERT_TRUE(Drop({tree.Path("w")}));
  pump.count = 0;
  bool lockedAtEveryPump = true;
  pump.onPump = [&](int count) {
    lockedAtEveryPump = lockedAtEveryPump && !c().File1->isEnabled() && !c().List1->isEnabled() &&
                        !c().Text1->isEnabled() && !c().Check1->isEnabled() &&
                        !c().Command1->isHidden() &&
                        Caption(form) == InWindow(MessageId::kCaptionUndo);
    // The user cancels once the first folder's file is back.
    if (count == 2) c().Command1->click();
  };

  Undo();

  EXPECT_TRUE(lockedAtEveryPump);
  EXPECT_TRUE(tree.Exists("w/a.bak"));
  EXPECT_FALSE(tree.Exists("w/b/b.bak"));
  EXPECT_FALSE(tree.Exists("w/c/c.bak"));
  ASSERT_FALSE(boxes.shown.empty());
  EXPECT_EQ(boxes.shown[0], (Shown{InWindow(MessageId::kCancelled), MsgIcon::kInformation}));
  EXPECT_EQ(boxes.shown.size(), 1u) << "files not tried are not counted as stayed";
  EXPECT_EQ(Line(), InWindow(Message(MessageId::kUndoBack).With(1)).toStdString());
  ExpectIdle();

  // The rest is still offered.
  pump.onPump = nullptr;
  Undo();
  EXPECT_TRUE(tree.Exists("w/b/b.bak"));
  EXPECT_TRUE(tree.Exists("w/c/c.bak"));
  EXPECT_TRUE(TrashEntries("files").empty());
}

// Ctrl+Z in the shown window.
class TrashRunUndoKeyTest : public TrashRunUndoTest {
 protected:
  void SetUp() override {
    TrashRunUndoTest::SetUp();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
  }
};

TEST_F(TrashRunUndoKeyTest, ctrl_z_puts_the_last_trash_run_back) {
  tree.File("w/a.bak", "a");
  ASSERT_TRUE(Drop({tree.Path("w")}));
  ASSERT_FALSE(tree.Exists("w/a.bak"));
  c().List1->setFocus();

  QTest::keyClick(c().List1, Qt::Key_Z, Qt::ControlModifier);
  QCoreApplication::processEvents();  // the queued undo

  EXPECT_EQ(FileBytes(tree.Path("w/a.bak")), "a");
  EXPECT_EQ(Line(), InWindow(Message(MessageId::kUndoBack).With(1)).toStdString());
  ExpectIdle();
}

}  // namespace
